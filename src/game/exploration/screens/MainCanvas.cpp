/*
 * Keeps the expedition scene's quest, backpack and speed controls in step with the game. The quest
 * dot and the speed buttons are refreshed by events from the quest, unlock and battle systems,
 * while the backpack button is checked on each update. OnStart subscribes and then refreshes once,
 * and OnDestroy takes the system and battle subscriptions back. The event handlers carry no state
 * of their own: they query the systems again, so a repeated event does no harm.
 */
#include "game/exploration/screens/MainCanvas.h"

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/combat/GameSpeedController.h"
#include "game/exploration/screens/SpeedButton.h"
#include "game/hero/BuildingSceneHeroController.h"
#include "game/hub/GameContent.h"
#include "game/presentation/juice/JuicyUIManager.h"
#include "game/presentation/screens/CanvasManager.h"
#include "game/story/quests/QuestSystem.h"
#include "game/story/screens/quest/QuestCanvas.h"

namespace ringpath::game {

RINGPATH_REGISTER(MainCanvas)

namespace {

// Takes a reference to any component type and switches its whole node; an unassigned reference is
// skipped, so a scene may leave controls out.
template <class T>
void SetShown(const OptionalRef<T>& component, bool shown)
{
    if (component)
        component->GetNode()->SetActive(shown);
}

} // namespace

void MainCanvas::OnStart()
{
    JuicyUIManager::ApplyToAllButtons(GetNode(), true);
    if (questButton)
        questButton->onClick.Add(this, &MainCanvas::OnQuestButtonClick);
    if (backpackButton)
        backpackButton->onClick.Add(this, &MainCanvas::OnBackpackButtonClick);
    if (QuestSystem* quests = QuestSystem::Instance()) {
        quests->OnQuestCompleted.Add(this, &MainCanvas::OnQuestChanged);
        quests->OnQuestClaimed.Add(this, &MainCanvas::OnQuestChanged);
    }
    if (AdUnlockSystem* unlocks = AdUnlockSystem::Instance())
        unlocks->OnUnlockChanged.Add(this, &MainCanvas::UpdateSpeedButtons);
    BattleContent& battles = GameContent::battleContent();
    battles.UOnCreateBattle.Add(this, &MainCanvas::OnBattleStart);
    battles.UOnEndBattle.Add(this, &MainCanvas::OnBattleEnd);
    // Tells OnDestroy that there are subscriptions to take back.
    listening = true;
    // These first refreshes pick up whatever changed before the subscriptions existed.
    UpdateQuestButton();
    UpdateQuestCompleteIndicator();
    UpdateSpeedButtons();
}

void MainCanvas::OnDestroy()
{
    // A canvas destroyed before its OnStart ran has subscribed to nothing.
    if (!listening)
        return;
    // The systems are looked up again because one may already be gone at teardown.
    if (QuestSystem* quests = QuestSystem::Instance()) {
        quests->OnQuestCompleted.Remove(this, &MainCanvas::OnQuestChanged);
        quests->OnQuestClaimed.Remove(this, &MainCanvas::OnQuestChanged);
    }
    if (AdUnlockSystem* unlocks = AdUnlockSystem::Instance())
        unlocks->OnUnlockChanged.Remove(this, &MainCanvas::UpdateSpeedButtons);
    BattleContent& battles = GameContent::battleContent();
    battles.UOnCreateBattle.Remove(this, &MainCanvas::OnBattleStart);
    battles.UOnEndBattle.Remove(this, &MainCanvas::OnBattleEnd);
}

void MainCanvas::OnUpdate()
{
    const Ref<CanvasManager> screens = CanvasManager::Singleton();
    // Without a screen manager no panel counts as open, so the button shows.
    SetShown(backpackButton, !(screens && screens->HasAnyPanelOpen()));
}

void MainCanvas::UpdateQuestButton()
{
    SetShown(questButton, QuestCanvas::IsUnlocked());
}

void MainCanvas::UpdateQuestCompleteIndicator()
{
    if (questCompleteIndicator)
        questCompleteIndicator->SetActive(HasCompletedQuest());
}

bool MainCanvas::HasCompletedQuest()
{
    const QuestSystem* quests = QuestSystem::Instance();
    return quests && quests->HasCompletedQuest();
}

// The id is ignored because the dot stands for all quests: after one is claimed, another may still
// be waiting.
void MainCanvas::OnQuestChanged(const std::string& /*questId*/)
{
    UpdateQuestCompleteIndicator();
}

void MainCanvas::UpdateSpeedButtons()
{
    const AdUnlockSystem* unlocks = AdUnlockSystem::Instance();
    if (!unlocks)
        return;
    const Ref<GameSpeedController> speeds = GameSpeedController::Instance();
    // Without a speed controller this counts as walking, which leaves the explore button as the
    // candidate.
    const bool inBattle = speeds && speeds->InBattle();
    const auto show = [](const OptionalRef<SpeedButton>& button, bool shown) {
        if (!button)
            return;
        button->GetNode()->SetActive(shown);
        // A hidden button's icon is left alone and catches up the next time it is shown.
        if (shown)
            button->UpdateIcon();
    };
    // The two conditions use inBattle in opposite ways, so both can never hold. With just Battle2x
    // unlocked, the battle button shows in a fight and neither shows outside one.
    show(battleSpeedButton, unlocks->IsUnlocked(AdUnlockType::Battle2x) && inBattle);
    show(exploreSpeedButton, unlocks->IsUnlocked(AdUnlockType::Explore2x) && !inBattle);
}

// The event itself does not say which button to show; UpdateSpeedButtons asks the speed
// controller, whose InBattle must already answer for the new state.
void MainCanvas::OnBattleStart(GameContext& /*context*/)
{
    UpdateSpeedButtons();
}

void MainCanvas::OnBattleEnd(GameContext& /*context*/)
{
    UpdateSpeedButtons();
}

void MainCanvas::OnQuestButtonClick()
{
    // Asked again on the click, since the button's visibility dates from the last
    // UpdateQuestButton.
    if (QuestCanvas::IsUnlocked())
        QuestCanvas::Show();
}

void MainCanvas::OnBackpackButtonClick()
{
    BuildingSceneHeroController::打开背包();
}

} // namespace ringpath::game
