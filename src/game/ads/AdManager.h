#pragma once

#include <functional>
#include <string>

namespace ringpath::game {

/// The game's way to show a rewarded ad. It skips the ad while the player's daily ad-free is active, hands it to the
/// wrapper otherwise, and counts every rewarded view towards the ad-free card in the cross-slot store.
class AdManager {
public:
    static constexpr int AD_FREE_VIEWS = 30;

    /// Takes the main-thread queue, through which the counting then runs after the caller's success.
    static void Initialize();
    /// Either callback may be empty.
    static void ShowRewardAd(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed);
    static bool IsAdFree();
    static bool IsAdReady();

private:
    static void AddGlobalAdWatchCount();
    static void AddGlobalAdWatchCountInternal();
};

} // namespace ringpath::game
