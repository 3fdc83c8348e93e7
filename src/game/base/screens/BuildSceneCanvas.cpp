/*
 * Keeps the base scene's overlay in step with the systems behind it. OnStart subscribes to the
 * card grid, ad unlocks, tutorials, quests and hero levels, then refreshes each widget once;
 * afterwards their events call the matching Update method, and OnDestroy removes the
 * subscriptions. The backpack and hero buttons are instead decided anew in OnUpdate. The
 * long-press ring and page hints are driven from outside through Show and Hide calls, with one
 * flag each to tell the first Show from those that follow.
 */
#include "game/base/screens/BuildSceneCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/base/CardGridController.h"
#include "game/exploration/screens/SpeedButton.h"
#include "game/hero/BuildingSceneHeroController.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/screens/HeroInfoCanvas.h"
#include "game/presentation/juice/JuicyUIManager.h"
#include "game/presentation/screens/CanvasManager.h"
#include "game/startup/SetupCanvas.h"
#include "game/story/quests/QuestSystem.h"
#include "game/story/screens/quest/QuestCanvas.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(BuildSceneCanvas)

namespace {

struct InstanceSlot {
    Ref<BuildSceneCanvas> instance;
};

// Added to the ring's y in its parent's local space, which places it above the pressed point.
constexpr float ringLift = 60;
constexpr float ringGrowSeconds = 0.15f;
constexpr float ringShrinkSeconds = 0.1f;
constexpr float hintShrinkSeconds = 0.15f;

void SetShown(const OptionalRef<Button>& button, bool shown)
{
    if (button)
        button->GetNode()->SetActive(shown);
}

} // namespace

Ref<BuildSceneCanvas> BuildSceneCanvas::Instance()
{
    return Store::Get<InstanceSlot>().instance;
}

// Registers the instance here, before OnStart. The ring and hints are switched off to match their
// flags, which begin false; HidePageHint returns early on a false flag and so could not do it.
void BuildSceneCanvas::OnCreate()
{
    Store::Get<InstanceSlot>().instance = this;
    if (longPressProgressRoot)
        longPressProgressRoot->SetActive(false);
    for (const OptionalRef<Image>& hint : {leftPageHintImage, rightPageHintImage})
        if (hint)
            hint->GetNode()->SetActive(false);
}

void BuildSceneCanvas::OnStart()
{
    JuicyUIManager::ApplyToAllButtons(GetNode(), true);
    // Each system is optional. Events only report later changes, so every subscription is paired
    // with a direct refresh for the state that already holds.
    if (const Ref<CardGridController> grid = CardGridController::Instance()) {
        grid->OnPageChanged.Add(this, &BuildSceneCanvas::OnPageChanged);
        grid->OnBuildingCountChanged.Add(this, &BuildSceneCanvas::UpdatePageUI);
        UpdatePageUI();
    }
    if (AdUnlockSystem* unlocks = AdUnlockSystem::Instance())
        unlocks->OnUnlockChanged.Add(this, &BuildSceneCanvas::UpdateSpeedButton);
    UpdateSpeedButton();
    if (TutorialSystem* tutorials = TutorialSystem::Instance())
        tutorials->OnTutorialComplete.Add(this, &BuildSceneCanvas::OnTutorialComplete);
    if (QuestSystem* quests = QuestSystem::Instance()) {
        quests->OnQuestCompleted.Add(this, &BuildSceneCanvas::OnQuestCompleted);
        quests->OnQuestClaimed.Add(this, &BuildSceneCanvas::OnQuestClaimed);
    }
    UpdateQuestButton();
    UpdateQuestCompleteIndicator();
    if (HeroLevelSystem* levels = HeroLevelSystem::Instance()) {
        levels->OnExpGained.Add(this, &BuildSceneCanvas::OnExpChanged);
        levels->OnLevelUp.Add(this, &BuildSceneCanvas::OnLevelChanged);
    }
    UpdateLevelUpIndicator();
}

void BuildSceneCanvas::UpdateQuestButton()
{
    SetShown(questButton, QuestCanvas::IsUnlocked());
}

void BuildSceneCanvas::UpdateQuestCompleteIndicator()
{
    if (questCompleteIndicator)
        questCompleteIndicator->SetActive(HasCompletedQuest());
}

bool BuildSceneCanvas::HasCompletedQuest()
{
    const QuestSystem* quests = QuestSystem::Instance();
    return quests && quests->HasCompletedQuest();
}

// Only the tutorial that unlocks the quests can change the quest button, so others are ignored.
void BuildSceneCanvas::OnTutorialComplete(const std::string& tutorialId)
{
    if (tutorialId == QuestCanvas::UnlockTutorial)
        UpdateQuestButton();
}

// Runs on both experience gains and level-ups, since either can change whether another level is
// due. Without the level system the dot is hidden.
void BuildSceneCanvas::UpdateLevelUpIndicator()
{
    if (!levelUpIndicator)
        return;
    const HeroLevelSystem* levels = HeroLevelSystem::Instance();
    levelUpIndicator->SetActive(levels && levels->CanLevelUp());
}

// Mirrors the subscriptions of OnStart; one added there needs its removal here, or the event would
// keep a handler to a destroyed canvas.
void BuildSceneCanvas::OnDestroy()
{
    if (const Ref<CardGridController> grid = CardGridController::Instance()) {
        grid->OnPageChanged.RemoveAll(this);
        grid->OnBuildingCountChanged.RemoveAll(this);
    }
    if (HeroLevelSystem* levels = HeroLevelSystem::Instance()) {
        levels->OnExpGained.RemoveAll(this);
        levels->OnLevelUp.RemoveAll(this);
    }
    if (AdUnlockSystem* unlocks = AdUnlockSystem::Instance())
        unlocks->OnUnlockChanged.RemoveAll(this);
    if (TutorialSystem* tutorials = TutorialSystem::Instance())
        tutorials->OnTutorialComplete.RemoveAll(this);
    if (QuestSystem* quests = QuestSystem::Instance()) {
        quests->OnQuestCompleted.RemoveAll(this);
        quests->OnQuestClaimed.RemoveAll(this);
    }
    // Cleared only while it still names this canvas, so a newer one that has already registered
    // itself is not wiped out.
    if (InstanceSlot* slot = Store::Find<InstanceSlot>(); slot && slot->instance == this)
        slot->instance = nullptr;
}

void BuildSceneCanvas::OnUpdate()
{
    // Without a screen manager no panel counts as open, so the buttons show.
    const Ref<CanvasManager> screens = CanvasManager::Singleton();
    const bool anyOpen = screens && screens->HasAnyPanelOpen();
    TutorialSystem* tutorial = TutorialSystem::Instance();
    // A tutorial may point at either button over its own screen, so both stay.
    const bool shown = !anyOpen || (tutorial && tutorial->IsInTutorial());
    SetShown(backpackButton, shown);
    SetShown(heroButton, shown);
    // Tried every frame while no panel covers the scene, so the tutorial does not start behind an
    // open screen.
    if (!anyOpen && tutorial)
        tutorial->TryTriggerLevelUpTutorial();
}

void BuildSceneCanvas::UpdatePageUI()
{
    const Ref<CardGridController> grid = CardGridController::Instance();
    if (!grid)
        return;
    // The controls appear only when the buildings overflow one page: with 6 slots, 6 buildings
    // hide them and 7 show them.
    const bool paged = grid->BuildingCount() > grid->SlotsPerPage();
    if (pageText) {
        pageText->GetNode()->SetActive(paged);
        // Pages count from 0 inside the grid and from 1 on screen, so page 0 of 3 reads "1/3页".
        pageText->SetText(fmt::format("{0}/{1}页", grid->CurrentPage() + 1, grid->TotalPages()));
    }
    SetShown(prevPageButton, paged);
    SetShown(nextPageButton, paged);
    if (prevPageButton)
        prevPageButton->SetInteractable(grid->CurrentPage() > 0);
    if (nextPageButton)
        nextPageButton->SetInteractable(grid->CurrentPage() < grid->TotalPages() - 1);
}

// Without the unlock system the button keeps the state it has. The icon is refreshed only when the
// button is shown.
void BuildSceneCanvas::UpdateSpeedButton()
{
    const AdUnlockSystem* unlocks = AdUnlockSystem::Instance();
    if (!speedButton || !unlocks)
        return;
    const bool shown = unlocks->IsUnlocked(AdUnlockType::Manor2x);
    speedButton->GetNode()->SetActive(shown);
    if (shown)
        speedButton->UpdateIcon();
}

// The page number passed in is not needed, because UpdatePageUI reads it from the grid.
void BuildSceneCanvas::OnPageChanged(int /*page*/)
{
    UpdatePageUI();
    if (!pageText)
        return;
    const Ref<Node> text = pageText->GetNode();
    // Quick page turns can interrupt a punch halfway. Stopping it and restoring scale 1 keeps the
    // next punch from starting at a distorted size.
    Tweens::Kill(text);
    text->SetLocalScale(1);
    Tweens::PunchScale(text, Vector3(0.3f), 0.3f, 8, 0.5f);
}

void BuildSceneCanvas::OnQuestButtonClick()
{
    // The tutorial hears of this click before the quest screen is asked to show; the backpack and
    // hero buttons instead hand the notice over as a callback.
    if (TutorialSystem* tutorials = TutorialSystem::Instance())
        tutorials->NotifyUIClick("QuestButton");
    QuestCanvas::Show();
}

void BuildSceneCanvas::OnBackpackButtonClick()
{
    BuildingSceneHeroController::打开背包([] {
        if (TutorialSystem* tutorial = TutorialSystem::Instance())
            tutorial->NotifyUIClick("BackpackButton");
    });
}

void BuildSceneCanvas::OnHeroButtonClick()
{
    HeroInfoCanvas::Show([] {
        if (TutorialSystem* tutorial = TutorialSystem::Instance())
            tutorial->NotifyUIClick("HeroButton");
    });
}

void BuildSceneCanvas::OnSetupButtonClick()
{
    SetupCanvas::Show();
}

void BuildSceneCanvas::OnPrevPageClick()
{
    // The bounds are checked again here, so the page stays between 0 and TotalPages() - 1 even if
    // the click arrives while the button's state is out of date.
    if (const Ref<CardGridController> grid = CardGridController::Instance(); grid && grid->CurrentPage() > 0)
        grid->SetPage(grid->CurrentPage() - 1);
}

void BuildSceneCanvas::OnNextPageClick()
{
    if (const Ref<CardGridController> grid = CardGridController::Instance();
        grid && grid->CurrentPage() < grid->TotalPages() - 1)
        grid->SetPage(grid->CurrentPage() + 1);
}

// Meant to be called repeatedly during a press: every call moves the ring and sets its fill, but
// only the first one after a hide turns it on and starts the grow animation.
void BuildSceneCanvas::ShowLongPressProgress(Vector3 worldPosition, float progress)
{
    const Ref<Camera> camera = Camera::Main();
    if (!longPressProgressRoot || !camera)
        return;
    const Vector3 onScreen = camera->WorldToScreen(worldPosition);
    // The world point goes to screen space and then into the parent's local space, the one in
    // which the ring's anchored position is set.
    if (const Ref<RectTransform> ring = longPressProgressRoot->Get<RectTransform>()) {
        if (const Ref<RectTransform> parent = longPressProgressRoot->Parent()->Get<RectTransform>())
            ring->SetAnchoredPosition(parent->ScreenToLocal({onScreen.x, onScreen.y}) + Vector2(0, ringLift));
    }
    if (longPressProgressFill)
        longPressProgressFill->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
    if (!isShowingRing) {
        isShowingRing = true;
        longPressProgressRoot->SetActive(true);
        longPressProgressRoot->SetLocalScale(0);
        Tweens::Scale(longPressProgressRoot, 1, ringGrowSeconds).SetEase(Ease::OutBack);
    }
}

// An immediate hide switches the ring off and restores scale 1 at once; otherwise it shrinks and
// goes off when the tween completes. The flag falls at the start in both cases, so a repeated hide
// does not restart the shrinking.
void BuildSceneCanvas::HideLongPressProgress(bool immediate)
{
    if (longPressProgressRoot && isShowingRing) {
        isShowingRing = false;
        const Ref<Node> ring = longPressProgressRoot;
        Tweens::Kill(ring);
        if (immediate) {
            ring->SetActive(false);
            ring->SetLocalScale(1);
        } else {
            Tweens::Scale(ring, 0, ringShrinkSeconds).SetEase(Ease::InBack).OnComplete(this, [ring] {
                ring->SetActive(false);
            });
        }
    }
    // Done even when no ring is showing, and without waiting for the shrink.
    if (longPressProgressFill)
        longPressProgressFill->SetFillAmount(0);
}

void BuildSceneCanvas::ShowLeftPageHint(float progress)
{
    ShowPageHint(leftPageHintImage, isShowingLeftHint, progress);
}

void BuildSceneCanvas::ShowRightPageHint(float progress)
{
    ShowPageHint(rightPageHintImage, isShowingRightHint, progress);
}

void BuildSceneCanvas::HideLeftPageHint()
{
    HidePageHint(leftPageHintImage, isShowingLeftHint);
}

void BuildSceneCanvas::HideRightPageHint()
{
    HidePageHint(rightPageHintImage, isShowingRightHint);
}

void BuildSceneCanvas::HideAllPageHints()
{
    HideLeftPageHint();
    HideRightPageHint();
}

// Shared by both edges; showing refers to the flag of the edge in question and is updated in
// place.
void BuildSceneCanvas::ShowPageHint(const OptionalRef<Image>& image, bool& showing, float progress)
{
    if (!image)
        return;
    const Ref<Node> node = image->GetNode();
    // Only the first call after a hide turns the image on and stops a shrink still running, which
    // would otherwise fight over the scale set below.
    if (!showing) {
        showing = true;
        node->SetActive(true);
        Tweens::Kill(node);
    }
    const float share = std::clamp(progress, 0.0f, 1.0f);
    // With the default scales of 2 and 1, progress 0.5 gives scale 1.5 and alpha 0.55. Alpha runs
    // from 0.3 to 0.8, so the hint is visible from the start.
    node->SetLocalScale(pageHintStartScale + share * (pageHintEndScale - pageHintStartScale));
    image->SetAlpha(0.3f + 0.5f * share);
}

// Does nothing for a hint already hidden or on its way out, so it can be called freely.
void BuildSceneCanvas::HidePageHint(const OptionalRef<Image>& image, bool& showing)
{
    if (!image || !showing)
        return;
    // Cleared before the shrink ends, so a Show in the meantime counts as a first call and takes
    // the image back.
    showing = false;
    const Ref<Node> node = image->GetNode();
    Tweens::Kill(node);
    Tweens::Scale(node, 0, hintShrinkSeconds).SetEase(Ease::InBack).OnComplete(this, [node] {
        node->SetActive(false);
    });
}

} // namespace ringpath::game
