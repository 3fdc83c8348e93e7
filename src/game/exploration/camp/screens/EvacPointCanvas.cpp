/*
 * Runs the evacuation screen of ordinary and endless maps, from showing floor and experience to
 * leaving or going on. Show stores the caller's data, refreshes the parts and arms
 * closeOnceCallback with RunOnClose. Leaving first plays the experience settle if any is pending,
 * then DoEvacuate disarms that callback, closes and runs OK; the other ways out close with it
 * armed. The flag _isSettlingExp blocks the buttons and ordinary closes while the settle plays.
 * The backpack and repair helpers at the top also serve the tower screen.
 */
#include "game/exploration/camp/screens/EvacPointCanvas.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/base/screens/repair/RepairBenchCanvas.h"
#include "game/exploration/blocks/EvacPoint.h"
#include "game/hero/ExploreExpManager.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <algorithm>

namespace ringpath::game {
namespace {

constexpr const char* FirstEvacTutorial = "tutorial_8_first_evac";

// A share from part of whole, capped at 1: 30 of 120 gives 0.25 and 150 of 120 gives 1. A whole of
// 0 or less gives 0 and avoids the division.
float ShareOf(int part, int whole)
{
    return whole <= 0 ? 0.0f : std::min(static_cast<float>(part) / static_cast<float>(whole), 1.0f);
}

// 35 becomes "+35"; 0 or less becomes an empty text, which blanks the label.
std::string PendingText(int amount)
{
    return amount > 0 ? "+" + std::to_string(amount) : std::string();
}

} // namespace

RINGPATH_REGISTER(EvacPointCanvas)

void evac::OpenThrowAwayBackpack()
{
    // Without a player or a hero there is no backpack to show, and nothing opens.
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    const Ref<Hero> hero = player ? player->hero : nullptr;
    if (!hero)
        return;
    // Nothing keeps the container once the screen has let it go: what the player drops there is gone.
    auto discard = std::make_shared<Inventory>("丢弃物品", 20, 20);
    InventoryCanvas::GetSingleton(
        Callback<void(Ref<InventoryCanvas>)>::Unowned([hero, discard](Ref<InventoryCanvas> canvas) {
            // The hero is tested again because this runs from a callback, possibly later than the
            // check above.
            if (!canvas || !hero)
                return;
            canvas->Open(CanvasType::PopUpPanel, false);
            canvas->ShowInventory({.leftInventory = discard,
                                   .backpack = hero->backpack,
                                   .equipment = hero->equipment,
                                   .quickbar = hero->quickbar,
                                   .isWarehouse = false,
                                   .isLootMode = true,
                                   .preventAutoClose = true,
                                   .closeAllAtOnce = true,
                                   .disableAutoPickup = true});
        }));
}

void evac::OpenRepairBench()
{
    RepairBenchCanvas::OpenAs(CanvasType::PopUpPanel);
}

void EvacPointCanvas::GetSingleton(Callback<void(Ref<EvacPointCanvas>)> callback)
{
    BaseCanvas::GetSingleton<EvacPointCanvas>(std::move(callback));
}

void EvacPointCanvas::Open(EvacCanvasData data)
{
    GetSingleton(Callback<void(Ref<EvacPointCanvas>)>::Unowned([data = std::move(data)](Ref<EvacPointCanvas> canvas) {
        canvas->BaseCanvas::Open(CanvasType::FullPanel, false);
        canvas->Show(data);
    }));
}

void EvacPointCanvas::OnStart()
{
    BaseCanvas::OnStart();
    if (backpackButton)
        backpackButton->onClick.Add(this, &EvacPointCanvas::OnBackpackClick);
}

void EvacPointCanvas::Show(EvacCanvasData newData)
{
    data = std::move(newData);
    // A flag left up would make the buttons and Close refuse everything on this visit.
    _isSettlingExp = false;
    if (continueButton)
        continueButton->SetActive(!data.isLastDepth);
    // An earlier visit may have ended with the button still locked by the tutorial, so it is
    // unlocked before the tutorial is asked again.
    SetContinueInteractable(true);
    RefreshAutoExploreButton();
    RefreshRepairButton();
    RefreshExpDisplay();
    RefreshFloorDisplay();

    if (TutorialSystem* tutorial = TutorialSystem::Instance(); tutorial && tutorial->TryStartFirstEvacTutorial()) {
        SetContinueInteractable(false);
        // Removing before adding keeps a single subscription when the screen is shown again before
        // the lesson has ended.
        tutorial->OnTutorialComplete.Remove(this, &EvacPointCanvas::OnTutorialComplete);
        tutorial->OnTutorialComplete.Add(this, &EvacPointCanvas::OnTutorialComplete);
        // Given up, the lesson gives the way on back as its end would.
        tutorial->OnTutorialAbort.Remove(this, &EvacPointCanvas::OnTutorialComplete);
        tutorial->OnTutorialAbort.Add(this, &EvacPointCanvas::OnTutorialComplete);
    }
    closeOnceCallback = {this, [this] { RunOnClose(); }};
}

void EvacPointCanvas::SetContinueInteractable(bool interactable)
{
    if (!continueButton)
        return;
    // The field holds a node, so the button is looked up on it; a node without one is left as it
    // is.
    if (const Ref<Button> button = continueButton->Get<Button>())
        button->SetInteractable(interactable);
}

void EvacPointCanvas::OnTutorialComplete(std::string tutorialId)
{
    // Both events report other tutorials too; those neither unlock the button nor end the
    // subscription.
    if (tutorialId != FirstEvacTutorial)
        return;
    SetContinueInteractable(true);
    if (TutorialSystem* tutorial = TutorialSystem::Instance()) {
        tutorial->OnTutorialComplete.Remove(this, &EvacPointCanvas::OnTutorialComplete);
        tutorial->OnTutorialAbort.Remove(this, &EvacPointCanvas::OnTutorialComplete);
    }
}

bool EvacPointCanvas::ShowsVillageChiefExtras() const
{
    // The map name must match exactly, and the last floor never offers the extras.
    return data.isInfiniteMap && !data.isLastDepth && data.mapName == VillageChiefRoom;
}

void EvacPointCanvas::RefreshAutoExploreButton()
{
    const bool shown = ShowsVillageChiefExtras();
    if (autoExploreButton)
        autoExploreButton->SetActive(shown);
    if (shown && autoExploreText)
        autoExploreText->SetText(fmt::format("探索至{}层", GetNextAutoExploreTarget(data.currentFloor)));
}

void EvacPointCanvas::RefreshRepairButton()
{
    if (repairButton)
        repairButton->SetActive(ShowsVillageChiefExtras());
}

void EvacPointCanvas::RefreshExpDisplay()
{
    // Without the level system the labels and the bar keep whatever they showed before.
    const HeroLevelSystem* levels = HeroLevelSystem::Instance();
    if (!levels)
        return;
    if (levelText)
        levelText->SetText(fmt::format("等级{}", levels->Level));
    if (expFillImage)
        expFillImage->SetFillAmount(ShareOf(levels->CurrentExp, levels->ExpRequired()));
    if (pendingExpText) {
        const ExploreExpManager* exp = ExploreExpManager::Instance();
        pendingExpText->SetText(PendingText(exp ? exp->PendingExp() : 0));
    }
}

void EvacPointCanvas::RefreshFloorDisplay()
{
    if (floorText)
        floorText->SetText(fmt::format("第{}层", data.currentFloor));
    if (floorSlider) {
        // Floor 3 of 12 fills a quarter of the slider. An endless map, or one without a floor
        // count, shows it full.
        const bool finite = !data.isInfiniteMap && data.maxFloor > 0;
        floorSlider->SetValueWithoutNotify(finite ? ShareOf(data.currentFloor, data.maxFloor) : 1.0f);
    }
}

int EvacPointCanvas::GetNextAutoExploreTarget(int currentFloor)
{
    // Integer division finds the block of twenty: floor 1 gives 20 and floor 21 gives 40.
    // Subtracting 1 first keeps floor 20 at 20 instead of moving it on to 40.
    return (currentFloor - 1) / 20 * 20 + 20;
}

void EvacPointCanvas::撤离OnClick()
{
    if (_isSettlingExp)
        return;
    if (TutorialSystem* tutorial = TutorialSystem::Instance())
        tutorial->NotifyUIClick("离开");
    // With nothing to settle the animation is skipped and the evacuation happens at once.
    const ExploreExpManager* exp = ExploreExpManager::Instance();
    if (!exp || exp->PendingExp() <= 0) {
        DoEvacuate();
        return;
    }
    // Raised before the call, because the animation may finish immediately and DoEvacuate then
    // lowers the flag. Raised afterwards, it would stay up.
    _isSettlingExp = true;
    PlayExpSettleAnimation({this, [this] { DoEvacuate(); }});
}

void EvacPointCanvas::PlayExpSettleAnimation(Action onComplete)
{
    ExploreExpManager* exp = ExploreExpManager::Instance();
    const HeroLevelSystem* levels = HeroLevelSystem::Instance();
    // When the animation cannot play, the experience is still settled if its manager exists, and
    // the evacuation goes on without delay.
    if (!levels || !exp || !expFillImage) {
        if (exp)
            exp->SettleExp();
        if (onComplete)
            onComplete();
        return;
    }
    const int pending = exp->PendingExp();
    // With 80 of 100 and 50 pending the target is capped at 1, so the bar stops at full even if
    // the settle passes a level. RefreshExpDisplay shows the true share once the experience is
    // settled.
    const float target = ShareOf(pending + levels->CurrentExp, levels->ExpRequired());
    // An earlier tween on the same image would otherwise compete with the new one for the fill.
    Tweens::Kill(expFillImage);
    Tweens::Property(Ref<Image>(expFillImage), &Image::FillAmount, &Image::SetFillAmount, target, SettleDuration)
        .SetEase(Ease::OutQuad)
        .Unscaled()
        .OnComplete(this, [this, onComplete] {
            if (ExploreExpManager* manager = ExploreExpManager::Instance())
                manager->SettleExp();
            RefreshExpDisplay();
            if (onComplete)
                onComplete();
        });
    // The pending number counts down to 0 over the same duration as the bar fills. The callback
    // holds the label itself and does not need this screen.
    if (pendingExpText) {
        const Ref<Label> text = pendingExpText;
        Tweens::Value(text, pending, 0, SettleDuration, [text](int shown) {
            text->SetText(PendingText(shown));
        }).Unscaled();
    }
}

void EvacPointCanvas::DoEvacuate()
{
    EvacPoint::ClearAutoExploreTarget();
    // With the callback disarmed, Close does not run RunOnClose, so OK is the only action of an
    // evacuation.
    closeOnceCallback = nullptr;
    // This must come before Close(false), which returns without closing while the flag is up.
    _isSettlingExp = false;
    Close(false);
    const Action ok = data.OK;
    if (ok)
        ok();
}

void EvacPointCanvas::RunOnClose()
{
    // Closing on the last floor evacuates as well, and then the run's experience must not be lost.
    if (data.isLastDepth)
        if (ExploreExpManager* exp = ExploreExpManager::Instance())
            exp->SettleExp();
    // The copy keeps the action alive while it runs, even if it shows this screen again and
    // replaces data.
    const Action onClose = data.OnClose;
    if (onClose)
        onClose();
}

void EvacPointCanvas::Close(bool isManagerCommand)
{
    // An ordinary close is refused during the settle, since DoEvacuate will close at its end; a
    // manager command still goes through.
    if (_isSettlingExp && !isManagerCommand)
        return;
    BaseCanvas::Close(isManagerCommand);
}

void EvacPointCanvas::继续探索OnClick()
{
    if (!_isSettlingExp)
        Close(false);
}

void EvacPointCanvas::OnAutoExploreClick()
{
    if (_isSettlingExp)
        return;
    // The target is set before closing, so it is already in place when OnClose runs. From floor 35
    // it is 40.
    EvacPoint::SetAutoExploreTarget(GetNextAutoExploreTarget(data.currentFloor));
    Close(false);
}

void EvacPointCanvas::OnRepairClick()
{
    if (!_isSettlingExp)
        evac::OpenRepairBench();
}

void EvacPointCanvas::OnBackpackClick()
{
    if (!_isSettlingExp)
        evac::OpenThrowAwayBackpack();
}

} // namespace ringpath::game
