#pragma once

#include "engine/core/Namespace.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ringpath::sdk {

/// What the ad network reports about a placement. A failure also carries the network's error code and message.
using AdEvent = std::function<void(const std::string& placement)>;
using AdFailureEvent =
    std::function<void(const std::string& placement, const std::string& code, const std::string& message)>;

/// The handlers of the ad network's events. They may be raised on a thread other than the main thread.
struct AdEvents {
    AdEvent onAdLoad;
    AdFailureEvent onAdLoadFailure;
    AdEvent onAdVideoStart;
    AdEvent onAdVideoEnd;
    AdFailureEvent onAdVideoFailure;
    AdEvent onAdClick;
    AdEvent onReward;
    AdEvent onAdVideoClose;
};

/// The ad network: set-up with the build's application ID and key, placements that load by themselves, and showing
/// one. Set-up may throw.
class AdService {
public:
    virtual ~AdService() = default;

    /// The network this build talks to.
    static std::unique_ptr<AdService> Create();

    virtual void SetLogDebug(bool enabled) = 0;
    /// The key is a secret: never log it.
    virtual void InitSdk(const std::string& appId, const std::string& appKey) = 0;
    virtual void SetEvents(AdEvents events) = 0;
    /// From now on the network keeps an ad of each of these loaded.
    virtual void AddAutoLoadPlacements(const std::vector<std::string>& placements) = 0;
    virtual bool IsAutoAdReady(const std::string& placement) = 0;
    virtual void ShowAutoAd(const std::string& placement) = 0;
};

} // namespace ringpath::sdk
