#pragma once

#include "sdk/ads/AdService.h"

namespace ringpath::sdk {

/// The ad network of a desktop build, which reaches none. Showing an ad opens a plain overlay that says so and counts
/// down; at the end the reward is granted, and closing it earlier grants none. Its events come through the main-thread
/// queue, as a real network's would from its own thread. The setting "ads.desktop.failure" makes it fail at set-up
/// ("init"), at loading ("load") or at playing ("show").
class DesktopAdService final : public AdService {
public:
    static constexpr std::string_view OVERLAY_TEMPLATE = "UI/DesktopAdOverlay";
    /// The error code of every failure it reports.
    static constexpr std::string_view ERROR_CODE = "-1";

    DesktopAdService();
    /// Events still on their way are dropped.
    ~DesktopAdService() override;

    void SetLogDebug(bool enabled) override;
    void InitSdk(const std::string& appId, const std::string& appKey) override;
    void SetEvents(AdEvents events) override;
    void AddAutoLoadPlacements(const std::vector<std::string>& placements) override;
    bool IsAutoAdReady(const std::string& placement) override;
    void ShowAutoAd(const std::string& placement) override;

private:
    struct State;

    std::shared_ptr<State> state;
};

} // namespace ringpath::sdk
