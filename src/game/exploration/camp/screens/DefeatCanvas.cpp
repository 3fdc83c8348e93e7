/*
 * Shows the popup of a lost battle and turns the player's choice into one of two actions handed in
 * by the caller. Show opens the shared canvas and Setup stores the list and the actions, then
 * fills the rows. The flag _adRunning ties the press, the ad's two callbacks and the other button
 * together. Both exits go through Close, which drops the stored actions, so each exit works from a
 * copy taken beforehand.
 */
#include "game/exploration/camp/screens/DefeatCanvas.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/ads/AdManager.h"
#include "game/exploration/camp/screens/LostItemSlot.h"
#include "game/presentation/screens/PopMsgPanel.h"

namespace ringpath::game {

RINGPATH_REGISTER(DefeatCanvas)

void DefeatCanvas::GetSingleton(Callback<void(Ref<DefeatCanvas>)> callback)
{
    BaseCanvas::GetSingleton<DefeatCanvas>(std::move(callback));
}

void DefeatCanvas::Show(std::vector<LostItemInfo> lostItems, Action onAdWatched, Action onConfirmLose)
{
    // The list and both actions are captured by value, so the callback does not depend on Show's
    // own parameters still being alive.
    GetSingleton(Callback<void(Ref<DefeatCanvas>)>::Unowned(
        [lostItems = std::move(lostItems), onAdWatched, onConfirmLose](Ref<DefeatCanvas> canvas) {
            canvas->Open(CanvasType::PopUpPanel, false);
            canvas->Setup(lostItems, onAdWatched, onConfirmLose);
        }));
}

void DefeatCanvas::Setup(std::vector<LostItemInfo> lostItems, Action onAdWatched, Action onConfirmLose)
{
    _lostItems = std::move(lostItems);
    _onAdWatched = std::move(onAdWatched);
    _onConfirmLose = std::move(onConfirmLose);
    // The canvas is shared between defeats, so an ad state left from the previous one must not
    // block the new choice.
    _adRunning = false;
    if (titleText)
        titleText->SetText(Title);
    if (watchAdButtonText)
        watchAdButtonText->SetText(WatchAdText);
    if (confirmLoseButtonText)
        confirmLoseButtonText->SetText(ConfirmLoseText);
    SetButtonsInteractable(true);
    RefreshLostItemsList();
}

void DefeatCanvas::RefreshLostItemsList()
{
    if (!_itemPool && lostItemSlotPrefab)
        _itemPool.emplace(lostItemSlotPrefab, false);
    // This stands before the container check, so the pool is reset even when there is nowhere to
    // put new rows.
    if (_itemPool)
        _itemPool->DestroyAllGC();
    if (!lostItemsContainer || !_itemPool)
        return;
    for (const LostItemInfo& info : _lostItems) {
        const Ref<LostItemSlot> row = _itemPool->GetNext(true);
        row->GetNode()->SetParent(lostItemsContainer, Keep::Local);
        row->Setup(info);
    }
    if (scrollRect)
        scrollRect->SetVerticalPosition(1);
}

void DefeatCanvas::SetButtonsInteractable(bool interactable)
{
    for (const OptionalRef<Button>& button : {watchAdButton, confirmLoseButton})
        if (button)
            button->SetInteractable(interactable);
}

void DefeatCanvas::OnWatchAdClicked()
{
    // One choice a defeat: while the ad plays neither button answers, and a second press is no second request.
    if (_adRunning || !IsOpen())
        return;
    // The flag goes up before the request: a callback that came at once would otherwise find it
    // down and be ignored.
    _adRunning = true;
    SetButtonsInteractable(false);
    // The action is taken now, so that the success path runs even if the dialog is gone by then.
    AdManager::ShowRewardAd(
        [self = Ref<DefeatCanvas>(this), onAdWatched = _onAdWatched] {
            // While the dialog exists, a success that comes after the ad was already answered is
            // dropped, so the reward runs once.
            if (self && !self->_adRunning)
                return;
            Log::Info("[DefeatCanvas] 广告观看成功，无损撤离");
            if (self) {
                self->_adRunning = false;
                self->Close(false);
            }
            if (onAdWatched)
                onAdWatched();
        },
        [self = Ref<DefeatCanvas>(this)](const std::string& error) {
            if (self)
                self->OnAdFailed(error);
        });
}

void DefeatCanvas::OnAdFailed(const std::string& error)
{
    // A failure counts only while an ad is pending; after a success or an earlier failure it
    // changes nothing.
    if (!_adRunning)
        return;
    _adRunning = false;
    Log::Warning("[DefeatCanvas] 广告播放失败: " + error);
    PopMsgPanel::ShowMsg("广告播放失败，请稍后再试", 2, true);
    // The stored actions are untouched by a failure, so the player can try the ad again or accept
    // the loss.
    SetButtonsInteractable(true);
}

void DefeatCanvas::OnConfirmLoseClicked()
{
    if (_adRunning || !IsOpen())
        return;
    // Close empties _onConfirmLose, so the copy must be taken first.
    const Action onConfirmLose = _onConfirmLose;
    Close(false);
    if (onConfirmLose)
        onConfirmLose();
}

void DefeatCanvas::Close(bool isManagerCommand)
{
    // An ad already started holds its own copy of the action and is not affected by this.
    _onAdWatched = nullptr;
    _onConfirmLose = nullptr;
    BaseCanvas::Close(isManagerCommand);
}

} // namespace ringpath::game
