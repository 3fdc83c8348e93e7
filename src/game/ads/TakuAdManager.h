#pragma once

#include "sdk/ads/AdService.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace ringpath::engine {
class MainThreadQueue;
}

namespace ringpath::game {

/// The game's wrapper of the ad network: it sets the network up with the build's application ID and key, lets it keep
/// the one rewarded-video placement loaded, shows it on request, and turns the network's events into exactly one
/// success or one failure per show, delivered on the main thread. One per process.
class TakuAdManager {
public:
    explicit TakuAdManager(std::unique_ptr<sdk::AdService> service);

    /// Makes the singleton and sets up the network, once a process; later calls do nothing.
    static void AutoCreate();
    /// As `AutoCreate`, over this network in place of the build's.
    static void AutoCreate(std::unique_ptr<sdk::AdService> service);
    /// None before `AutoCreate`.
    static TakuAdManager* Instance();

    bool IsInitialized() const { return isInitialized; }
    bool IsRewardedVideoReady() const;
    /// Either callback may be empty. A show asked for while another awaits its outcome is refused at once.
    void ShowRewardedVideo(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed);

    // Settings of the build; the key is a secret and never logged.
    const std::string APP_ID;
    const std::string APP_KEY;
    const std::string REWARDED_VIDEO_PLACEMENT_ID;

private:
    void Initialize();
    sdk::AdEvents Handlers();
    void OnReward(const std::string& placement);
    void OnVideoFailure(const std::string& placement, const std::string& message);
    void OnClose(const std::string& placement);

    std::unique_ptr<sdk::AdService> service;
    std::shared_ptr<engine::MainThreadQueue> dispatcher;
    bool isInitialized = false;

    // The show in progress. Written on the main thread, taken by the network's events on theirs.
    mutable std::mutex showMutex;
    std::function<void()> _currentOnSuccess;
    std::function<void(const std::string&)> _currentOnFailed;
    bool _hasReceivedReward = false;
    bool isShowing = false;
};

} // namespace ringpath::game
