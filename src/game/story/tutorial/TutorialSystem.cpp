/*
 * Runs the tutorials: reads them from a CSV table, starts one at a time and leads it step by step
 * through DialogueCanvas. ExecuteCurrentStep shows a dialogue or a highlight whose callback is
 * AdvanceStep, which moves the index and executes again until the steps run out and
 * CompleteTutorial chains to the next one. Some steps wait for the game instead: the battle for
 * the hero's action, the two crafting lessons for a finished task. While a tutorial runs, other
 * screens take no pointer input and the walk is paused, so each way out of it must give both back.
 * Completed ids, the current id and the encounter count go through the save.
 */
#include "game/story/tutorial/TutorialSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/ui/Group.h"
#include "framework/csv/CSVTools.h"
#include "framework/timing/UpdateEx.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/crafting/CraftingQueue.h"
#include "game/base/crafting/CraftingStationType.h"
#include "game/combat/BattleController.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/PlayerController.h"
#include "game/hero/ProcessSingleton.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryHelper.h"
#include "game/presentation/screens/BaseCanvas.h"
#include "game/presentation/screens/CanvasManager.h"
#include "game/save/CrossSavePrefs.h"
#include "game/story/dialogue/DialogueSystem.h"
#include "game/story/quests/QuestSystem.h"
#include "game/story/screens/dialogue/DialogueCanvas.h"

namespace ringpath::game {
namespace {

constexpr std::string_view VeteranFlag = "HasDefeatedVillageChief";

std::string Column(const framework::CsvGrid& grid, int column, int row)
{
    return Text::Trim(grid.CellOrEmpty(column, row));
}

TutorialStepType StepTypeOf(std::string_view cell)
{
    // Only the exact spelling makes a highlight; anything else plays a dialogue.
    if (cell == "HighlightBuilding")
        return TutorialStepType::HighlightBuilding;
    if (cell == "HighlightUI")
        return TutorialStepType::HighlightUI;
    if (cell == "HighlightArea")
        return TutorialStepType::HighlightArea;
    return TutorialStepType::Dialogue;
}

// The dialogue screen carries the guide itself, so closing popups and blocking input both leave it
// out.
bool IsDialogueScreen(const Ref<BaseCanvas>& screen)
{
    return screen && dynamic_cast<const DialogueCanvas*>(screen.Get()) != nullptr;
}

// Gives an empty reference where the scene has no player; callers have to test it.
Ref<Hero> SceneHero()
{
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    return player ? player->hero : Ref<Hero>();
}

int OwnedCount(std::string_view itemName)
{
    return InventoryHelper::CountItem(PrefabManager::GetItemData(itemName));
}

std::shared_ptr<const DialogueRuntime> FindDialogue(std::string_view dialogueId)
{
    DialogueSystem* dialogues = DialogueSystem::Instance();
    return dialogues ? dialogues->GetConfig(dialogueId) : nullptr;
}

/// Whether the quest system began the quest; false without one.
bool StartQuest(std::string_view questId)
{
    QuestSystem* quests = QuestSystem::Instance();
    return quests && quests->StartQuest(std::string(questId));
}

} // namespace

RINGPATH_REGISTER(TutorialSystem)

void TutorialSystem::AutoCreate()
{
    // A second call leaves the existing instance and its progress in place.
    if (Instance())
        return;
    Node::CreateKept<TutorialSystem>("TutorialSystem");
}

TutorialSystem* TutorialSystem::Instance()
{
    return ProcessSingleton<TutorialSystem>::Get();
}

void TutorialSystem::OnCreate()
{
    // Only the instance that wins the claim is kept across scenes and joins the save through the
    // base class; a duplicate stops here.
    if (!ProcessSingleton<TutorialSystem>::Claim(this))
        return;
    GetNode()->KeepAcrossScenes();
    SaveModule::OnCreate();
}

void TutorialSystem::OnStart()
{
    // The table comes after the record, so a saved current tutorial is dropped when the table is not read yet.
    SaveModule::OnStart();
    RegisterTutorials();
}

void TutorialSystem::OnDestroy()
{
    // An instance that does not hold the claim must not undo anything on its way out.
    if (!ProcessSingleton<TutorialSystem>::Release(this))
        return;
    // The battle's events would otherwise still point at a destroyed object.
    StopBattleWait();
    SaveModule::OnDestroy();
}

// The table.

OrderedMap<std::string, TutorialConfig> TutorialSystem::ParseTable(std::string_view csvText)
{
    OrderedMap<std::string, TutorialConfig> tutorials;
    const framework::CsvGrid grid = framework::CSVTools::SplitCsvGrid(csvText);
    // Row 0 is the header. Each further row is one step, and rows with the same id add to one
    // tutorial in table order: three rows under one id give a tutorial of three steps. A row
    // without an id is skipped.
    for (int row = 1; row < grid.Rows(); ++row) {
        const std::string id = Column(grid, 0, row);
        if (id.empty())
            continue;
        TutorialConfig& tutorial = tutorials[id];
        tutorial.tutorialId = id;
        // Name and successor may stand in any one row of a tutorial. An empty cell does not erase
        // an earlier value, and of several filled ones the last counts.
        if (std::string name = Column(grid, 2, row); !name.empty())
            tutorial.name = std::move(name);
        if (std::string next = Column(grid, 3, row); !next.empty())
            tutorial.nextTutorialId = std::move(next);

        TutorialStep step;
        step.type = StepTypeOf(Column(grid, 4, row));
        step.dialogueId = Column(grid, 5, row);
        std::string target = Column(grid, 6, row);
        // One column serves both kinds of target, so the step's type decides which field receives
        // it; a dialogue step ignores it.
        if (step.type == TutorialStepType::HighlightBuilding)
            step.targetBuildName = std::move(target);
        else if (step.type != TutorialStepType::Dialogue)
            step.targetUIName = std::move(target);
        // The cell spells a line break as a backslash and an n, which become a real one here.
        step.guideText = Text::Replace(Column(grid, 7, row), "\\n", "\n");
        if (std::string speaker = Column(grid, 8, row); !speaker.empty())
            step.speaker = std::move(speaker);
        // Sizes are read with the decimal point whatever the machine's locale.
        const std::optional<float> width = ParseFloat(Column(grid, 9, row));
        const std::optional<float> height = ParseFloat(Column(grid, 10, row));
        // The size is taken only when both numbers parse; otherwise the step keeps its default.
        if (width && height)
            step.highlightSize = {*width, *height};
        tutorial.steps.push_back(std::move(step));
    }
    return tutorials;
}

void TutorialSystem::RegisterTutorials()
{
    const std::optional<std::string> text = Resources::LoadText(TableResource);
    // Without the table nothing is registered here, and TryStartTutorial refuses ids it cannot
    // find.
    if (!text) {
        Log::Warning("[Tutorial] TutorialConfig.csv not found");
        return;
    }
    OrderedMap<std::string, TutorialConfig> table = ParseTable(*text);
    for (auto each = table.begin(); each != table.end(); ++each)
        RegisterTutorial(std::move(each.value()));
    Log::Info("[Tutorial] 加载了 {} 个教程", _tutorials.size());
}

void TutorialSystem::RegisterTutorial(TutorialConfig config)
{
    // The copy is moved into the map as the key, while the config keeps its own id, which the
    // running code reads. Registering the same id again replaces the earlier tutorial.
    std::string id = config.tutorialId;
    _tutorials[std::move(id)] = std::move(config);
}

const TutorialConfig* TutorialSystem::GetTutorial(std::string_view tutorialId) const
{
    if (tutorialId.empty())
        return nullptr;
    const auto found = _tutorials.find(std::string(tutorialId));
    // The pointer leads into _tutorials, so it must not be kept beyond a change to that map.
    return found == _tutorials.end() ? nullptr : &found->second;
}

bool TutorialSystem::IsCompleted(std::string_view tutorialId) const
{
    return _completedTutorials.contains(std::string(tutorialId));
}

// Running a tutorial.

bool TutorialSystem::TryStartTutorial(std::string_view tutorialId)
{
    // Keeps the two rules all triggers rely on: a completed tutorial does not run again, and one
    // does not interrupt another. The triggers can therefore call this without checking either
    // themselves.
    if (IsCompleted(tutorialId) || IsInTutorial())
        return false;
    const TutorialConfig* tutorial = GetTutorial(tutorialId);
    if (!tutorial)
        return false;
    StartTutorial(*tutorial);
    return true;
}

void TutorialSystem::StartTutorial(const TutorialConfig& tutorial)
{
    // The id and the index come first, because the methods below and whoever hears OnTutorialStart
    // find the running tutorial through them.
    _currentTutorialId = tutorial.tutorialId;
    _currentStepIndex = 0;
    CloseOtherPopups();
    SetOtherScreensInput(false);
    SetWalkPaused(true);
    Log::Info("[Tutorial] 开始教程: {}", tutorial.name);
    // Goes out before the first step is shown, when popups are already closed and the walk is
    // paused.
    OnTutorialStart(tutorial.tutorialId);
    ExecuteCurrentStep();
}

// Shows the current step again. After a load that is the first one, since the save holds the
// tutorial's id but no step.
void TutorialSystem::ResumeTutorial()
{
    if (!IsInTutorial())
        return;
    Log::Info("[Tutorial] 恢复教程: {}, 步骤: {}", _currentTutorialId, _currentStepIndex);
    ExecuteCurrentStep();
}

void TutorialSystem::ExecuteCurrentStep()
{
    const TutorialConfig* tutorial = CurrentTutorial();
    if (!tutorial)
        return;
    // Going past the last step is the normal end: with three steps, index 3 completes the
    // tutorial. One without steps completes as soon as it starts.
    if (_currentStepIndex < 0 || _currentStepIndex >= static_cast<int>(tutorial->steps.size())) {
        CompleteTutorial();
        return;
    }
    // Screens opened since the last step lose their input too.
    SetOtherScreensInput(false);
    const TutorialStep& step = tutorial->steps[static_cast<std::size_t>(_currentStepIndex)];
    Log::Info("[Tutorial] 执行步骤 {}: {}", _currentStepIndex, EnumName(step.type));
    if (step.type == TutorialStepType::Dialogue) {
        ShowDialogueStep(step);
        return;
    }
    ShowHighlightStep(step);
}

// The callback for a dialogue that has ended and for a highlight that was clicked. It usually goes
// on by one step, but the battle lesson and the two crafting waits are held back here until the
// game reports what they wait for.
void TutorialSystem::AdvanceStep()
{
    if (!IsInTutorial())
        return;
    if (IsCurrent(Battle) && _currentStepIndex == 0) {
        // The first step is shown over a paused battle, which then runs until the hero has acted once.
        _currentStepIndex = 1;
        SetBattlePaused(false);
        // The flag is set exactly while both listeners are attached, so they are not added twice.
        // OnBattleAction shows step 1, whose index is already set above.
        if (!_isWaitingForBattleAction) {
            _isWaitingForBattleAction = true;
            GameContent::battleContent().UOnActionComplete.Add(this, &TutorialSystem::OnBattleAction);
            GameContent::battleContent().UOnEndBattle.Add(this, &TutorialSystem::OnBattleEnd);
        }
        return;
    }
    // At this step a click changes nothing; NotifyCraftComplete moves the index past it, or
    // CheckCraftWait aborts the tutorial.
    if (IsCurrent(Workbench) && _currentStepIndex == WorkbenchCraftWaitStep) {
        Log::Info("[Tutorial] 工作台教程第3步：等待制作完成，忽略点击");
        return;
    }
    if (IsCurrent(Campfire) && _currentStepIndex == CampfireCraftWaitStep) {
        Log::Info("[Tutorial] 篝火教程第5步：等待烹饪完成，忽略点击");
        return;
    }
    ++_currentStepIndex;
    ExecuteCurrentStep();
}

void TutorialSystem::CompleteTutorial()
{
    const TutorialConfig* tutorial = CurrentTutorial();
    if (!tutorial)
        return;
    // Copied before any listener runs, since the id, name and successor are needed to the end of
    // the method.
    const std::string id = tutorial->tutorialId;
    const std::string name = tutorial->name;
    const std::string next = tutorial->nextTutorialId;
    // The battle lesson may end on a step that is shown over the paused battle, which then has to
    // run on.
    if (id == Battle)
        SetBattlePaused(false);
    StopBattleWait();
    if (id == FirstBuild) {
        Log::Info("[Tutorial] 首次建造教程完成，尝试开始任务 {}", FirstQuest);
        const bool started = StartQuest(FirstQuest);
        Log::Info("[Tutorial] 任务开始结果: {}, QuestSystem.Instance={}", started, QuestSystem::Instance() != nullptr);
    }
    // Recorded before OnTutorialComplete, so that listeners asking IsCompleted already get true.
    // The current id is still set at that moment, which keeps a listener from starting another
    // tutorial ahead of the chained one.
    _completedTutorials.insert(id);
    Log::Info("[Tutorial] 完成教程: {}", name);
    OnTutorialComplete(id);
    // Has to be cleared before the successor is tried, because TryStartTutorial refuses while a
    // tutorial is running.
    _currentTutorialId.clear();
    _currentStepIndex = 0;
    _isHighlightingBuilding = false;
    // When the next tutorial starts, the screens stay blocked and the walk stays paused across the
    // change. They are released when there is no successor or when it is refused, for instance
    // because it was completed earlier.
    if (next.empty() || !TryStartTutorial(next))
        ReleaseScreensAndWalk();
}

// Ends the running tutorial without recording it as completed, so its trigger can start it again
// later.
void TutorialSystem::AbortTutorial()
{
    if (!IsInTutorial())
        return;
    const TutorialConfig* tutorial = CurrentTutorial();
    // The id stands in for the name when the table does not know the current tutorial.
    Log::Info("[Tutorial] 中断教程: {}", tutorial ? tutorial->name : _currentTutorialId);
    // Only a full stop of game time is lifted; any other speed stays as it is.
    if (Time::Scale() == 0)
        Time::SetScale(1);
    StopBattleWait();
    // Asked while the current id is still set, since IsCurrent depends on it.
    if (IsCurrent(Battle))
        SetBattlePaused(false);
    // The id is taken out before OnTutorialAbort, so listeners receive it but find no tutorial
    // running, and the screens are already released.
    const std::string id = std::exchange(_currentTutorialId, {});
    _currentStepIndex = 0;
    _isHighlightingBuilding = false;
    ReleaseScreensAndWalk();
    OnTutorialAbort(id);
}

// The two ways a step shows itself.

void TutorialSystem::ShowDialogueStep(const TutorialStep& step)
{
    std::shared_ptr<const DialogueRuntime> script = FindDialogue(step.dialogueId);
    if (!script) {
        Log::Warning("[Tutorial] 对话不存在: {}", step.dialogueId);
        // A missing script must not hold the tutorial, so the step counts as shown. A dialogue
        // missing at the last step thus completes it.
        AdvanceStep();
        return;
    }
    DialogueCanvas::Show(std::move(script), {this, &TutorialSystem::AdvanceStep});
}

// Translates a step into one call on the dialogue screen. The initial values describe a UI target
// that must itself be clicked; the building case replaces the target and the callback, and an area
// step accepts a click anywhere.
void TutorialSystem::ShowHighlightStep(const TutorialStep& step)
{
    HighlightTargetType targetType = HighlightTargetType::UI;
    std::string targetName = step.targetUIName;
    bool clickAnywhere = false;
    Action onClicked{this, &TutorialSystem::AdvanceStep};
    switch (step.type) {
    case TutorialStepType::HighlightBuilding:
        _isHighlightingBuilding = true;
        targetType = HighlightTargetType::Building;
        targetName = step.targetBuildName;
        onClicked = {this, [this] {
                         // Lowered before advancing: the next step may highlight a building too
                         // and raise the flag again, and clearing it afterwards would wipe out
                         // that step's value.
                         _isHighlightingBuilding = false;
                         AdvanceStep();
                     }};
        break;
    case TutorialStepType::HighlightUI:
        _isHighlightingBuilding = false;
        Log::Info("[Tutorial] ShowHighlightUI: targetUIName={}", targetName);
        break;
    default:
        // This branch serves HighlightArea, as ExecuteCurrentStep sends dialogue steps elsewhere.
        _isHighlightingBuilding = false;
        clickAnywhere = true;
        break;
    }
    const Ref<DialogueCanvas> screen = DialogueCanvas::Singleton();
    const bool isOpen = screen && screen->IsOpen();
    if (clickAnywhere)
        Log::Info("[Tutorial] ShowHighlightArea: canvas={}, isOpen={}", static_cast<bool>(screen), isOpen);
    // A guide that is already open is changed in place, so consecutive highlights do not open the
    // screen anew. Opening it has two entry points, one of them for areas, whereas the update
    // takes the click rule as an argument.
    if (isOpen) {
        DialogueCanvas::UpdateHighlightGuide(step.guideText, step.speaker, targetType, targetName, step.highlightSize,
                                             onClicked, clickAnywhere);
    } else if (clickAnywhere) {
        Log::Info("[Tutorial] ShowHighlightArea: 调用 ShowWithHighlightArea");
        DialogueCanvas::ShowWithHighlightArea(step.guideText, step.speaker, targetType, targetName, step.highlightSize,
                                              onClicked);
    } else {
        DialogueCanvas::ShowWithHighlight(step.guideText, step.speaker, targetType, targetName, step.highlightSize,
                                          onClicked);
    }
}

// What the game reports.

void TutorialSystem::NotifyUIClick(std::string_view uiName)
{
    const Ref<DialogueCanvas> screen = DialogueCanvas::Singleton();
    const bool isWaiting = screen && screen->IsWaitingForTarget(HighlightTargetType::UI, uiName);
    Log::Info("[Tutorial] NotifyUIClick: uiName={}, canvas={}, isWaiting={}", uiName, static_cast<bool>(screen),
              isWaiting);
    // Clicks on elements the guide is not waiting for pass without effect on the steps.
    if (isWaiting) {
        Log::Info("[Tutorial] UI点击匹配: {}", uiName);
        screen->NotifyTargetClicked();
    }
    // Choosing a level-up option ends that lesson whatever step it has reached. The check follows
    // the notification, so if the click already completed the lesson, it is no longer current and
    // nothing is completed twice.
    if (uiName == "LevelUpOption" && IsCurrent(LevelUp))
        CompleteTutorial();
}

// The counterpart of NotifyUIClick for buildings; the name has to match the one the guide waits
// for.
void TutorialSystem::NotifyBuildingClick(std::string_view buildName)
{
    const Ref<DialogueCanvas> screen = DialogueCanvas::Singleton();
    if (!screen || !screen->IsWaitingForTarget(HighlightTargetType::Building, buildName))
        return;
    Log::Info("[Tutorial] 建筑点击匹配: {}", buildName);
    screen->NotifyTargetClicked();
}

// A finished task counts only when its station belongs to the running lesson and that lesson
// stands at its wait. Other tasks leave the tutorial alone.
void TutorialSystem::NotifyCraftComplete(CraftingStationType station)
{
    if (station == CraftingStationType::Workbench && IsCurrent(Workbench) &&
        _currentStepIndex == WorkbenchCraftWaitStep) {
        // The index is set directly because AdvanceStep ignores calls at this step.
        _currentStepIndex = WorkbenchCraftWaitStep + 1;
        ExecuteCurrentStep();
    } else if (station == CraftingStationType::Campfire && IsCurrent(Campfire) &&
               _currentStepIndex == CampfireCraftWaitStep) {
        _currentStepIndex = CampfireCraftWaitStep + 1;
        ExecuteCurrentStep();
    }
}

void TutorialSystem::NotifyUIElementNotFound(std::string_view uiName)
{
    // Only logged: the tutorial stays at its step.
    Log::Info("[Tutorial] NotifyUIElementNotFound: {}, tutorial={}, step={}", uiName, _currentTutorialId,
              _currentStepIndex);
}

void TutorialSystem::OnUpdate()
{
    CheckCraftWait();
}

void TutorialSystem::CheckCraftWait()
{
    // A craft wait whose guide has closed ends only by a finished task; when none runs and none is finished, nothing
    // ever will be, and the tutorial gives up rather than hold the bench shut.
    std::optional<CraftingStationType> station;
    // Stays empty unless one of the two crafting lessons stands at its wait, and then the rest of
    // the method has nothing to judge.
    if (IsCurrent(Workbench) && _currentStepIndex == WorkbenchCraftWaitStep)
        station = CraftingStationType::Workbench;
    else if (IsCurrent(Campfire) && _currentStepIndex == CampfireCraftWaitStep)
        station = CraftingStationType::Campfire;
    const Ref<DialogueCanvas> screen = DialogueCanvas::Singleton();
    const bool guideShown = screen && screen->IsOpen();
    if (!station || guideShown) {
        // Reset whenever the guide is up or no wait is on, so the one-frame delay begins afresh
        // each time the guide closes.
        _craftWaitGuideClosed = false;
        return;
    }
    // Judged from the frame after the guide closed, so that a click that starts the craft is counted first.
    if (!std::exchange(_craftWaitGuideClosed, true))
        return;
    const CraftingManager* crafting = CraftingManager::Instance();
    const CraftingQueue* queue = crafting ? crafting->GetQueue(*station) : nullptr;
    // On the first frame without the guide the flag goes from false to true and the method
    // returns; from the second on it looks at the queue. A running task means waiting on, frame
    // after frame.
    if (queue && queue->IsCrafting())
        return;
    // Covers a finished task that has not moved the lesson on yet. A missing queue counts as
    // having neither a running nor a finished task.
    if (queue && queue->HasCompleted())
        NotifyCraftComplete(*station);
    else
        AbortTutorial();
}

// The battle's wait for the hero.

void TutorialSystem::OnBattleAction(GameContext& /*context*/, Ref<Body> body)
{
    // Actions of other bodies in the battle are passed over; the wait is for the hero's own.
    const Ref<Hero> hero = SceneHero();
    if (!hero || !body || body != hero->selfBody)
        return;
    // The listeners go first, so one action is enough; then the battle is paused again and the
    // step prepared by AdvanceStep is shown over it.
    StopBattleWait();
    SetBattlePaused(true);
    ExecuteCurrentStep();
}

void TutorialSystem::OnBattleEnd(GameContext& /*context*/)
{
    // A battle that ends before the hero acts leaves nothing to show; the loot or defeat screen needs its input.
    if (_isWaitingForBattleAction && IsCurrent(Battle))
        AbortTutorial();
}

void TutorialSystem::StopBattleWait()
{
    // May be called at any time: without a wait the flag is already false and nothing is removed.
    // That is why completing, aborting, skipping and loading can all call it unconditionally.
    if (!std::exchange(_isWaitingForBattleAction, false))
        return;
    GameContent::battleContent().UOnActionComplete.Remove(this, &TutorialSystem::OnBattleAction);
    GameContent::battleContent().UOnEndBattle.Remove(this, &TutorialSystem::OnBattleEnd);
}

// The screens and the walk.

void TutorialSystem::CloseOtherPopups()
{
    const Ref<CanvasManager> manager = CanvasManager::Singleton();
    if (!manager)
        return;
    // A copy, so that the loop holds even if closing a popup changes the manager's list. It runs
    // backwards, closing the last popup in the list first.
    const std::vector<Ref<BaseCanvas>> popups = manager->PopupPanels();
    for (auto each = popups.rbegin(); each != popups.rend(); ++each)
        if (*each && !IsDialogueScreen(*each) && (*each)->IsOpen())
            (*each)->Close(false);
}

void TutorialSystem::SetOtherScreensInput(bool catches)
{
    const Ref<CanvasManager> manager = CanvasManager::Singleton();
    if (!manager)
        return;
    // Goes over popups and full screens as they are now, so a screen opened later is not covered
    // until the next call; ExecuteCurrentStep repeats it for that reason.
    for (const auto* stack : {&manager->PopupPanels(), &manager->FullPanels()})
        for (const Ref<BaseCanvas>& screen : *stack)
            if (screen && !IsDialogueScreen(screen))
                if (const Ref<Group> group = screen->GetGroup())
                    group->SetBlocksPointer(catches);
}

void TutorialSystem::SetWalkPaused(bool paused)
{
    const Ref<GameProgress> progress = GameContent::Context().gameProgress;
    // Scenes without a walking loop have nothing to pause.
    if (!progress || !progress->loop)
        return;
    progress->loop->SetPause(paused);
    Log::Info("[Tutorial] 自动探索{}", paused ? "暂停" : "恢复");
}

void TutorialSystem::SetBattlePaused(bool paused)
{
    if (const Ref<BattleController> battle = GameContent::Context().battleCtrl)
        battle->SetPause(paused);
}

// Undoes the two holds that StartTutorial sets. The popups it closed stay closed.
void TutorialSystem::ReleaseScreensAndWalk()
{
    SetOtherScreensInput(true);
    SetWalkPaused(false);
}

// The skip for veterans.

bool TutorialSystem::TrySkipTutorialsForVeteran()
{
    // The flag lives outside the single save, so it also holds in a new game. Once OldWolf is
    // completed, by playing or by the skip, the offer does not come again.
    if (CrossSavePrefs::GetInt(VeteranFlag, 0) != 1 || IsCompleted(OldWolf))
        return false;
    std::shared_ptr<const DialogueRuntime> script = FindDialogue(VeteranSkipDialogue);
    if (!script) {
        Log::Warning("[Tutorial] veteran_skip_tutorial 对话配置不存在，直接跳过教程");
        SkipAllTutorials();
        return true;
    }
    DialogueCanvas::Show(std::move(script), {this, &TutorialSystem::SkipAllTutorials});
    // True means the skip has been taken in hand, even though the dialogue is still playing;
    // OnBuildingSceneStart then starts no other tutorial beside it.
    return true;
}

void TutorialSystem::SkipAllTutorials()
{
    // Read before the id is cleared below; the screens and the walk are released only if a
    // tutorial was holding them.
    const bool wasRunning = IsInTutorial();
    StopBattleWait();
    // Marks each tutorial of the table, so the triggers find them completed and refuse.
    for (const auto& [id, tutorial] : _tutorials)
        _completedTutorials.insert(id);
    _currentTutorialId.clear();
    _currentStepIndex = 0;
    _isHighlightingBuilding = false;
    if (wasRunning)
        ReleaseScreensAndWalk();
    // Normally CompleteTutorial starts this quest after the first build, which a skipping player
    // does not pass through.
    StartQuest(FirstQuest);
    Log::Info("[Tutorial] 老玩家跳过所有教程");
    // The base screen shows its quest button once the first build's tutorial is done; the skip counts as that.
    OnTutorialComplete(std::string(FirstBuild));
}

// The triggers.

void TutorialSystem::OnBuildingSceneStart()
{
    // A tutorial still under way, such as one restored from a save, comes before new ones, which
    // would be refused anyway.
    if (IsInTutorial()) {
        ResumeTutorial();
        return;
    }
    // The order is the priority: the first call that returns true ends the search, and completed
    // tutorials let the next one have its turn.
    if (TrySkipTutorialsForVeteran() || TryStartTutorial(OldWolf) || TryStartTutorial(FirstAdventure))
        return;
    TryStartFirstBuildTutorial();
}

bool TutorialSystem::TryStartSubMapEntryTutorial()
{
    if (IsCompleted(SubMapSecond) || IsInTutorial())
        return false;
    // The old value decides: 0 tries the first lesson, 1 the second, and from 2 on none. The count
    // goes up before the start is tried, and it stands still while another tutorial runs.
    const int before = _subMapEntryEncounterCount++;
    if (before == 0)
        return TryStartTutorial(SubMapFirst);
    if (before == 1)
        return TryStartTutorial(SubMapSecond);
    return false;
}

bool TutorialSystem::TryStartBattleTutorial()
{
    // The battle is paused only if the lesson really started; AdvanceStep lets it run again when
    // the first step is left.
    if (!TryStartTutorial(Battle))
        return false;
    SetBattlePaused(true);
    return true;
}

bool TutorialSystem::TryStartFirstEvacTutorial()
{
    return TryStartTutorial(FirstEvac);
}

bool TutorialSystem::TryStartFirstBuildTutorial()
{
    // TryStartTutorial stands last because it has effects; the conditions before it must hold
    // first.
    return IsCompleted(FirstEvac) && OwnedCount("木材") >= 1 && TryStartTutorial(FirstBuild);
}

bool TutorialSystem::TryStartQuestIntroTutorial()
{
    return IsCompleted(FirstBuild) && TryStartTutorial(QuestIntro);
}

bool TutorialSystem::TryTriggerLevelUpTutorial()
{
    const HeroLevelSystem* level = HeroLevelSystem::Instance();
    // Follows the quest introduction and needs a hero who can level up at this moment; without a
    // level system it does not start.
    return IsCompleted(QuestIntro) && level && level->CanLevelUp() && TryStartTutorial(LevelUp);
}

// Checks again what TryStartTutorial would refuse, in order to log which condition failed. The
// final call can still fail when the table lacks the tutorial.
bool TutorialSystem::TryStartWorkbenchTutorial()
{
    if (!IsCompleted(FirstBuild)) {
        Log::Info("[Tutorial] 工作台教程未触发：tutorial_9_first_build 未完成");
        return false;
    }
    if (IsCompleted(Workbench)) {
        Log::Info("[Tutorial] 工作台教程未触发：已完成");
        return false;
    }
    if (IsInTutorial()) {
        Log::Info("[Tutorial] 工作台教程未触发：正在进行 {}", _currentTutorialId);
        return false;
    }
    if (const int wood = OwnedCount("木材"); wood < 1) {
        Log::Info("[Tutorial] 工作台教程未触发：木材不足 (数量={}, 需要1)", wood);
        return false;
    }
    if (!TryStartTutorial(Workbench))
        return false;
    Log::Info("[Tutorial] 工作台教程触发！");
    return true;
}

bool TutorialSystem::TryStartCampfireTutorial()
{
    if (!IsCompleted(FirstBuild)) {
        Log::Info("[Tutorial] 篝火教程未触发：tutorial_9_first_build 未完成");
        return false;
    }
    if (IsCompleted(Campfire)) {
        Log::Info("[Tutorial] 篝火教程未触发：已完成");
        return false;
    }
    if (IsInTutorial()) {
        Log::Info("[Tutorial] 篝火教程未触发：正在进行 {}", _currentTutorialId);
        return false;
    }
    const int meat = OwnedCount("鹿肉");
    const int wood = OwnedCount("木材");
    // Both materials are required: three pieces of meat without wood do not start the lesson.
    if (meat < 1 || wood < 1) {
        Log::Info("[Tutorial] 篝火教程未触发：材料不足 (鹿肉={}, 木材={})", meat, wood);
        return false;
    }
    if (!TryStartTutorial(Campfire))
        return false;
    Log::Info("[Tutorial] 篝火教程触发！");
    return true;
}

// The shared conditions of the two lessons that follow a crafting lesson: the earlier one is
// completed, this one is not, none is running, and the product lies in the hero's backpack. The
// lesson argument only serves the log.
bool TutorialSystem::TryStartBackpackFollowUp(std::string_view tutorialId, std::string_view after,
                                              std::string_view itemName, std::string_view lesson)
{
    if (!IsCompleted(after)) {
        Log::Info("[Tutorial] {}教程未触发：{} 未完成", lesson, after);
        return false;
    }
    if (IsCompleted(tutorialId)) {
        Log::Info("[Tutorial] {}教程未触发：已完成", lesson);
        return false;
    }
    if (IsInTutorial()) {
        Log::Info("[Tutorial] {}教程未触发：正在进行 {}", lesson, _currentTutorialId);
        return false;
    }
    const Ref<Hero> hero = SceneHero();
    const Ref<ItemData> item = PrefabManager::GetItemData(itemName);
    // Without a hero, a backpack or the item's data there is nothing to count, so the lesson waits
    // for a later call.
    if (!hero || !hero->backpack || !item) {
        Log::Info("[Tutorial] {}教程未触发：无法获取背包或{}数据", lesson, itemName);
        return false;
    }
    if (const int count = hero->backpack->CountItem(item); count < 1) {
        Log::Info("[Tutorial] {}教程未触发：背包中没有{} (数量={})", lesson, itemName, count);
        return false;
    }
    if (!TryStartTutorial(tutorialId))
        return false;
    Log::Info("[Tutorial] {}教程触发！", lesson);
    return true;
}

bool TutorialSystem::TryStartWorkbenchBackpackTutorial()
{
    // Needs the workbench lesson behind it and at least one 木棍 in the backpack.
    return TryStartBackpackFollowUp(WorkbenchBackpack, Workbench, "木棍", "背包");
}

bool TutorialSystem::TryStartCampfireQuickbarTutorial()
{
    // Needs the campfire lesson behind it and at least one 熟鹿肉 in the backpack.
    return TryStartBackpackFollowUp(CampfireQuickbar, Campfire, "熟鹿肉", "快捷栏");
}

// The save.

TutorialSaveData TutorialSystem::OnCaptureData()
{
    TutorialSaveData data;
    data.completedTutorials.assign(_completedTutorials.begin(), _completedTutorials.end());
    data.subMapEntryEncounterCount = _subMapEntryEncounterCount;
    // The first evacuation's lesson belongs to a screen that a save never reopens.
    if (IsInTutorial() && !IsCurrent(FirstEvac))
        data.currentTutorialId = _currentTutorialId;
    return data;
}

void TutorialSystem::OnApplyData(const TutorialSaveData& data)
{
    // A lesson that runs while another save is loaded gives the screens back; the loaded one waits for the base.
    if (IsInTutorial())
        ReleaseScreensAndWalk();
    // The wait belongs to the battle of the state being replaced; its listeners must not act on
    // the loaded one.
    StopBattleWait();
    _completedTutorials.clear();
    _currentTutorialId.clear();
    _currentStepIndex = 0;
    _isHighlightingBuilding = false;
    _subMapEntryEncounterCount = data.subMapEntryEncounterCount;
    // Has to come before the current tutorial is judged below, since IsCompleted reads this set.
    for (const std::string& id : data.completedTutorials)
        _completedTutorials.insert(id);
    const std::string& current = data.currentTutorialId;
    // A saved id is taken up only if it is not completed, is not the evacuation lesson and exists
    // in the table; otherwise no tutorial is running after the load.
    if (!current.empty() && !IsCompleted(current) && current != FirstEvac && GetTutorial(current))
        _currentTutorialId = current;
}

std::optional<TutorialSaveData> TutorialSystem::OnCreateData()
{
    // A new game begins with default data rather than with none.
    return TutorialSaveData{};
}

} // namespace ringpath::game
