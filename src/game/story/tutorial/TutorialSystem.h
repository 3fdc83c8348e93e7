#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Ordered.h"
#include "engine/core/Vector.h"
#include "game/save/BaseSaveModule.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

class GameContext;
class Body;
enum class CraftingStationType : int;

/// What a step of a tutorial waits for: a dialogue's end, or a click on a building card, a control or an area.
enum class TutorialStepType : int { Dialogue, HighlightBuilding, HighlightUI, HighlightArea };
RINGPATH_ENUM(TutorialStepType, Dialogue, HighlightBuilding, HighlightUI, HighlightArea)

/// One step of a tutorial, as one row of the tutorial table gives it.
struct TutorialStep {
    TutorialStepType type = TutorialStepType::Dialogue;
    std::string dialogueId;
    /// The building's name, for a building step.
    std::string targetBuildName;
    /// The guide's target name, for a control or area step.
    std::string targetUIName;
    std::string guideText;
    std::string speaker = "老狼";
    /// The hole around a building, a map object or the hero, in the layout's units; a control's hole follows the
    /// control instead.
    Vector2 highlightSize{200, 280};
};

/// One tutorial: its steps in order, and the tutorial that follows it when it completes.
struct TutorialConfig {
    std::string tutorialId;
    /// For the log only.
    std::string name;
    std::string nextTutorialId;
    std::vector<TutorialStep> steps;
};

/// The slot's record of the tutorials. The step index is always written as 0: a tutorial restored from a save starts
/// again at its first step.
struct TutorialSaveData {
    std::vector<std::string> completedTutorials;
    std::string currentTutorialId;
    int currentStepIndex = 0;
    int subMapEntryEncounterCount = 0;
    RINGPATH_RECORD(TutorialSaveData, completedTutorials, currentTutorialId, currentStepIndex,
                    subMapEntryEncounterCount)
};

/// The short scripted lessons of the first hours: each is a list of steps from the tutorial table, started by a game
/// event, one at a time; a completed tutorial never runs again and may lead into the next. While one runs, the other
/// screens take no input and the expedition walk stands still, so the player can do only what the dialogue screen's
/// guide points at. Screens report clicks on their named controls (`NotifyUIClick`), building cards their taps, and
/// the crafting manager its finished tasks. It lives for the whole process, as the slot's save module "Tutorial".
class TutorialSystem : public BaseSaveModule<TutorialSaveData> {
public:
    static constexpr std::string_view MODULE_ID = "Tutorial";
    static constexpr std::string_view TableResource = "configData/TutorialConfig";

    static constexpr std::string_view OldWolf = "tutorial_1_old_wolf";
    static constexpr std::string_view FirstAdventure = "tutorial_2_first_adventure";
    static constexpr std::string_view ExploreMap = "tutorial_3_explore_map";
    static constexpr std::string_view MapResources = "tutorial_4_map_resources";
    static constexpr std::string_view SubMapFirst = "tutorial_6_submap_first";
    static constexpr std::string_view SubMapSecond = "tutorial_6_submap_second";
    static constexpr std::string_view Battle = "tutorial_7_battle";
    static constexpr std::string_view FirstEvac = "tutorial_8_first_evac";
    static constexpr std::string_view FirstBuild = "tutorial_9_first_build";
    static constexpr std::string_view QuestIntro = "tutorial_10_quest_intro";
    static constexpr std::string_view Buildings = "tutorial_10_buildings";
    static constexpr std::string_view LevelUp = "tutorial_levelup";
    static constexpr std::string_view Workbench = "tutorial_workbench";
    static constexpr std::string_view WorkbenchBackpack = "tutorial_workbench_backpack";
    static constexpr std::string_view Campfire = "tutorial_campfire";
    static constexpr std::string_view CampfireQuickbar = "tutorial_campfire_quickbar";
    static constexpr std::string_view VeteranSkipDialogue = "veteran_skip_tutorial";
    /// The quest that the first build's tutorial, and the veteran's skip, begin.
    static constexpr std::string_view FirstQuest = "main_1_collect_wood";
    /// The step of the workbench's tutorial that waits for its craft, and the one at which its screen may close.
    static constexpr int WorkbenchCraftWaitStep = 3;
    static constexpr int WorkbenchCloseStep = 5;
    static constexpr int CampfireCraftWaitStep = 5;
    static constexpr int CampfireCloseStep = 7;
    /// Seconds of game time between a battle's creation and its tutorial.
    static constexpr float BattleTutorialDelay = 0.5f;

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// The process's tutorial system, or none while it does not exist.
    static TutorialSystem* Instance();

    std::string ModuleID() const override { return std::string(MODULE_ID); }

    /// Refuses when the id is completed, another tutorial runs or the table lacks it; else starts it.
    bool TryStartTutorial(std::string_view tutorialId);
    /// Runs again the current step of a tutorial restored from a save.
    void ResumeTutorial();
    void AdvanceStep();
    void CompleteTutorial();
    /// Drops the current tutorial without completing it, giving the screens and the walk back; its trigger can start
    /// it again.
    void AbortTutorial();
    /// Marks every tutorial of the table completed and begins the first quest; the first build's tutorial is announced
    /// as completed, for what waits for it.
    void SkipAllTutorials();
    /// For a player who has beaten the village chief in another slot: says whether the skip took over.
    bool TrySkipTutorialsForVeteran();
    /// The base scene has started: a restored tutorial resumes, else the first of the veteran's skip, the old wolf,
    /// the first adventure and the first build that starts.
    void OnBuildingSceneStart();

    /// A control with a name of the naming contract was used.
    void NotifyUIClick(std::string_view uiName);
    /// A building card was tapped.
    void NotifyBuildingClick(std::string_view buildName);
    /// A crafting task finished at a station.
    void NotifyCraftComplete(CraftingStationType station);
    /// The guide gave up finding a control; only logged.
    void NotifyUIElementNotFound(std::string_view uiName);

    bool IsCompleted(std::string_view tutorialId) const;
    /// While a tutorial runs, screens that finish opening wait for it to give them input.
    bool IsInTutorial() const { return !_currentTutorialId.empty(); }
    /// While a building step waits, building cards let taps through and start no drags.
    bool IsHighlightingBuilding() const { return _isHighlightingBuilding; }
    /// The current tutorial's id, empty when none runs.
    const std::string& CurrentTutorialId() const { return _currentTutorialId; }
    int CurrentStepIndex() const { return _currentStepIndex; }
    /// The tutorial of that id from the table, or none.
    const TutorialConfig* GetTutorial(std::string_view tutorialId) const;
    /// Every tutorial of the table, in table order.
    const OrderedMap<std::string, TutorialConfig>& Tutorials() const { return _tutorials; }

    bool IsInLevelUpTutorial() const { return IsCurrent(LevelUp); }
    bool IsInSubMapTutorial() const { return IsCurrent(SubMapFirst) || IsCurrent(SubMapSecond); }
    bool IsInBattleTutorial() const { return IsCurrent(Battle); }
    bool IsInFirstEvacTutorial() const { return IsCurrent(FirstEvac); }
    bool IsInWorkbenchTutorial() const { return IsCurrent(Workbench); }
    bool IsInWorkbenchBackpackTutorial() const { return IsCurrent(WorkbenchBackpack); }
    /// The campfire's lesson: started when its screen opens, it keeps the screen open until its close step, and the
    /// quickbar's lesson follows the closing.
    bool IsInCampfireTutorial() const { return IsCurrent(Campfire); }
    bool IsInCampfireQuickbarTutorial() const { return IsCurrent(CampfireQuickbar); }
    bool IsWorkbenchTutorialAtCloseStep() const
    {
        return IsCurrent(Workbench) && _currentStepIndex == WorkbenchCloseStep;
    }
    bool IsCampfireTutorialAtCloseStep() const { return IsCurrent(Campfire) && _currentStepIndex == CampfireCloseStep; }

    /// Each time the hero meets a sub-map entrance: the first and the second meeting have a lesson each.
    bool TryStartSubMapEntryTutorial();
    bool TryStartBattleTutorial();
    bool TryStartFirstEvacTutorial();
    /// Due at the base's start once the first evacuation is done and some wood is owned.
    bool TryStartFirstBuildTutorial();
    /// Due when the warehouse's screen closes after the first build.
    bool TryStartQuestIntroTutorial();
    /// Due on any frame of the base with no screen open, once the quests were introduced and the hero can level up.
    bool TryTriggerLevelUpTutorial();
    /// The workbench "工作台" opened with wood owned, after the first build.
    bool TryStartWorkbenchTutorial();
    /// Its screen closed with a stick in the backpack.
    bool TryStartWorkbenchBackpackTutorial();
    /// The campfire opened with deer meat and wood owned, after the first build.
    bool TryStartCampfireTutorial();
    /// Its screen closed with cooked meat in the backpack.
    bool TryStartCampfireQuickbarTutorial();

    /// Stores a tutorial under its id, replacing one of that id.
    void RegisterTutorial(TutorialConfig config);
    /// Reads the tutorial table again.
    void RegisterTutorials();
    /// Reads a tutorial table's text; rows are steps, columns are taken by index.
    static OrderedMap<std::string, TutorialConfig> ParseTable(std::string_view csvText);

    /// With the tutorial's id, when it starts.
    Event<std::string> OnTutorialStart;
    /// With the id of the tutorial that completed; it is still current while the listeners run.
    Event<std::string> OnTutorialComplete;
    /// With the id of the tutorial given up, once the screens and the walk are free again; what waited for its
    /// completion stops waiting.
    Event<std::string> OnTutorialAbort;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    TutorialSaveData OnCaptureData() override;
    void OnApplyData(const TutorialSaveData& data) override;
    std::optional<TutorialSaveData> OnCreateData() override;

private:
    bool IsCurrent(std::string_view tutorialId) const { return _currentTutorialId == tutorialId; }
    const TutorialConfig* CurrentTutorial() const { return GetTutorial(_currentTutorialId); }
    void StartTutorial(const TutorialConfig& tutorial);
    void ExecuteCurrentStep();
    void ShowDialogueStep(const TutorialStep& step);
    void ShowHighlightStep(const TutorialStep& step);
    void CheckCraftWait();
    /// The backpack's and the quickbar's lessons, which follow a bench's lesson once its product is in the backpack.
    bool TryStartBackpackFollowUp(std::string_view tutorialId, std::string_view after, std::string_view itemName,
                                  std::string_view lesson);
    void CloseOtherPopups();
    void SetOtherScreensInput(bool catches);
    void SetWalkPaused(bool paused);
    void SetBattlePaused(bool paused);
    void ReleaseScreensAndWalk();
    void OnBattleAction(GameContext& context, Ref<Body> body);
    void OnBattleEnd(GameContext& context);
    void StopBattleWait();

    OrderedMap<std::string, TutorialConfig> _tutorials;
    OrderedSet<std::string> _completedTutorials;
    std::string _currentTutorialId;
    int _currentStepIndex = 0;
    bool _isHighlightingBuilding = false;
    bool _isWaitingForBattleAction = false;
    bool _craftWaitGuideClosed = false;
    int _subMapEntryEncounterCount = 0;

    RINGPATH_FIELDS(TutorialSystem, SaveModule)
};

} // namespace ringpath::game
