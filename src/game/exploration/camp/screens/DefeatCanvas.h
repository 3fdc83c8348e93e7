#pragma once

#include "framework/pools/SelfGrowthPrefab.h"
#include "game/exploration/camp/EnemyCamp.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <optional>
#include <vector>

namespace ringpath::engine {
class Button;
class Label;
class ScrollView;
} // namespace ringpath::engine

namespace ringpath::game {

class LostItemSlot;

/// The popup of a lost battle: it lists what the hero loses and offers two ways out, a rewarded ad that keeps
/// everything or accepting the loss. It closes only through one of them, exactly once a defeat: Escape leaves it
/// alone, and both buttons rest while the ad plays.
class DefeatCanvas : public BaseCanvas {
public:
    static constexpr const char* Title = "撤离失败";
    static constexpr const char* WatchAdText = "安全撤离";
    static constexpr const char* ConfirmLoseText = "背包丢失";

    static void GetSingleton(Callback<void(Ref<DefeatCanvas>)> callback);
    /// Opens the popup over everything.
    static void Show(std::vector<LostItemInfo> lostItems, Action onAdWatched, Action onConfirmLose);

    void Setup(std::vector<LostItemInfo> lostItems, Action onAdWatched, Action onConfirmLose);
    void RefreshLostItemsList();
    void OnWatchAdClicked();
    void OnConfirmLoseClicked();
    void Close(bool isManagerCommand) override;
    bool IgnoresEscape() const override { return true; }

    const std::vector<LostItemInfo>& LostItems() const { return _lostItems; }
    bool IsAdRunning() const { return _adRunning; }

    OptionalRef<Label> titleText;
    OptionalRef<Node> lostItemsContainer;
    OptionalRef<LostItemSlot> lostItemSlotPrefab;
    OptionalRef<ScrollView> scrollRect;
    OptionalRef<Button> watchAdButton;
    OptionalRef<Label> watchAdButtonText;
    OptionalRef<Button> confirmLoseButton;
    OptionalRef<Label> confirmLoseButtonText;

private:
    using Pool = framework::SelfGrowthPrefab<LostItemSlot>;

    void SetButtonsInteractable(bool interactable);
    void OnAdFailed(const std::string& error);

    std::optional<Pool> _itemPool;
    std::vector<LostItemInfo> _lostItems;
    Action _onAdWatched;
    Action _onConfirmLose;
    bool _adRunning = false;

    RINGPATH_FIELDS(DefeatCanvas, BaseCanvas, titleText, lostItemsContainer, lostItemSlotPrefab, scrollRect,
                    watchAdButton, watchAdButtonText, confirmLoseButton, confirmLoseButtonText, OnWatchAdClicked,
                    OnConfirmLoseClicked)
};

} // namespace ringpath::game
