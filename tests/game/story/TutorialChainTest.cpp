/*
 * Drives the tutorial system through its base lessons inside a simulated base, stopping at each
 * step to interrupt it and then checking that play can continue. The fixture starts the systems,
 * prepares a base with benches and materials, and walks a lesson to a chosen step; the tests then
 * press Escape, or save, relaunch and load. A shared check accepts two outcomes: the lesson still
 * runs with its guide on screen, or it has ended and can be started again. Two further tests cover
 * lessons that must begin by themselves, one after a load and one on opening a bench. Everything
 * goes through singletons, so systems must be started again after each relaunch before they are
 * used.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Group.h"
#include "game/base/BaseFixture.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/crafting/CraftingStationType.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/config/DataManager.h"
#include "game/config/LocalizationManager.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/presentation/screens/CanvasManager.h"
#include "game/save/SaveManager.h"
#include "game/story/dialogue/DialogueSystem.h"
#include "game/story/quests/QuestSystem.h"
#include "game/story/screens/dialogue/DialogueCanvas.h"
#include "game/story/screens/dialogue/DialogueGuideTargets.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {
namespace {

/// The lessons of the base from the real tables, each started in the real base with what its steps point at, and
/// stopped at every step: the player presses Escape there, or the game is closed and its save loaded again. Either
/// way play goes on: no screen is left without input, the game's clock runs, and the lesson either runs on or can be
/// started again.
class TutorialChainTest : public BaseFixture {
protected:
    static constexpr std::array baseLessons{TutorialSystem::OldWolf,           TutorialSystem::FirstAdventure,
                                            TutorialSystem::FirstBuild,        TutorialSystem::QuestIntro,
                                            TutorialSystem::LevelUp,           TutorialSystem::Workbench,
                                            TutorialSystem::WorkbenchBackpack, TutorialSystem::Campfire,
                                            TutorialSystem::CampfireQuickbar,  TutorialSystem::Buildings};

    void SetUp() override
    {
        BaseFixture::SetUp();
        StartSystems();
    }

    // Shared by SetUp and by the tests that call Relaunch, so a restarted game comes up in the
    // same order: tables and texts first, then the lesson systems.
    void StartSystems()
    {
        DataManager::Init();
        LocalizationManager::Init();
        StartLessonSystems();
    }

    static TutorialSystem& Tutorials() { return *TutorialSystem::Instance(); }

    /// The base of a new game with the benches built and what their lessons use in the backpack.
    void EnterPreparedBase()
    {
        SaveModule& module = Tutorials();
        // Applied before EnterBase, so the arrival sees a default progress record and not what an
        // earlier pass of a loop left behind.
        module.ApplyData(SavedRecord::Of(TutorialSaveData{}));
        EnterBase();
        // The old wolf speaks on arrival; each lesson below is started by itself.
        Tutorials().AbortTutorial();
        // The HasBuild check lets this run repeatedly within one test without placing a second
        // bench of the same kind.
        for (const char* building : {"工作台", "篝火"})
            if (!Builds()->HasBuild(building))
                Builds()->CreateBuild(building, Grid()->FindEmptyGlobalSlotIndex(), 1);
        Step(2);
        Inventory& backpack = *Hero::SceneHero()->backpack;
        // Only the first entry spells out std::pair; it fixes the element type for the bare braces
        // after it.
        for (const auto& [item, count] : {std::pair{"木材", 5}, {"鹿肉", 2}, {"木棍", 1}, {"熟鹿肉", 1}})
            backpack.AddItem(std::make_shared<ItemInstance>(PrefabManager::GetItemData(item), count));
        // Grants exactly the amount ExpRequired reports, for the level-up lesson in the list.
        HeroLevelSystem::Instance()->AddExp(HeroLevelSystem::Instance()->ExpRequired());
    }

    /// Starts the lesson where its trigger would, and walks it on to `step` the way the player's clicks would.
    void StartAt(std::string_view id, int step)
    {
        if (id == TutorialSystem::Workbench)
            Builds()->GetBuild("工作台")->Interact(nullptr);
        if (id == TutorialSystem::Campfire)
            Builds()->GetBuild("篝火")->Interact(nullptr);
        StepSeconds(1);
        // A lesson that its trigger already began is kept. Otherwise whatever is running is
        // aborted first, and the wanted lesson is started by id.
        if (Tutorials().CurrentTutorialId() != id) {
            Tutorials().AbortTutorial();
            ASSERT_TRUE(Tutorials().TryStartTutorial(id)) << id;
        }
        StepSeconds(0.5f);
        // For step 2 the loop runs while the index is 0 or 1. It also ends if the lesson finishes
        // early, so callers have to check the index themselves.
        while (Tutorials().IsInTutorial() && Tutorials().CurrentStepIndex() < step) {
            const int before = Tutorials().CurrentStepIndex();
            Tutorials().AdvanceStep();
            // An unchanged index means AdvanceStep alone does not pass this step, so a finished
            // craft is reported instead. Every lesson but the workbench one reports the campfire
            // station.
            if (Tutorials().CurrentStepIndex() == before)
                Tutorials().NotifyCraftComplete(id == TutorialSystem::Workbench ? CraftingStationType::Workbench
                                                                                : CraftingStationType::Campfire);
            StepSeconds(0.5f);
        }
    }

    static std::vector<Ref<BaseCanvas>> OpenScreens()
    {
        // Collected into a separate vector, so callers can close screens while looping without
        // touching the manager's own lists.
        std::vector<Ref<BaseCanvas>> open;
        const Ref<CanvasManager> screens = CanvasManager::Singleton();
        for (const auto* stack : {&screens->PopupPanels(), &screens->FullPanels()})
            for (const Ref<BaseCanvas>& screen : *stack)
                if (screen && screen->IsOpen())
                    open.push_back(screen);
        return open;
    }

    /// Long enough for a guide to give up on a target that never shows.
    void ExpectPlayGoesOn(std::string_view id, int step, std::string_view how)
    {
        StepSeconds(6);
        const std::string where = fmt::format("{} step {} after {}", id, step, how);
        EXPECT_GT(Time::Scale(), 0) << where;
        if (Tutorials().IsInTutorial()) {
            const Ref<DialogueCanvas> guide = DialogueCanvas::Singleton();
            // Must be fatal: it leaves this function before the guide is dereferenced below.
            ASSERT_TRUE(guide && guide->IsOpen()) << where << ": a lesson runs with nothing shown";
            EXPECT_TRUE(guide->GetGroup()->BlocksPointer()) << where;
            // A lesson still running is judged by its guide alone and is left running;
            // CloseEverything aborts it afterwards.
            return;
        }
        for (const Ref<BaseCanvas>& screen : OpenScreens())
            if (const Ref<Group> group = screen->GetGroup())
                EXPECT_TRUE(group->BlocksPointer()) << where << ": " << screen->GetNode()->Name() << " takes no input";
        // A lesson that the interruption completed is not expected to start again, so only
        // unfinished ones are tried.
        if (!Tutorials().IsCompleted(id))
            EXPECT_TRUE(Tutorials().TryStartTutorial(id)) << where << ": it cannot start again";
        // Ends the lesson that the check above has just started.
        Tutorials().AbortTutorial();
    }

    static int StepCount(std::string_view id) { return static_cast<int>(Tutorials().GetTutorial(id)->steps.size()); }

    void CloseEverything()
    {
        Tutorials().AbortTutorial();
        for (const Ref<BaseCanvas>& screen : OpenScreens())
            screen->Close(false);
        StepSeconds(0.5f);
    }
};

TEST_F(TutorialChainTest, EscapeAtAnyStepOfABaseLessonLeavesTheGamePlayable)
{
    // Entered once for the whole test, so progress and items carry over from one stop to the next.
    EnterPreparedBase();
    int stops = 0;
    for (const std::string_view id : baseLessons)
        for (int step = 0; step < StepCount(id); ++step, ++stops) {
            StartAt(id, step);
            // Confirms that StartAt really reached the step before Escape is pressed; a lesson
            // that ended early would show up here.
            EXPECT_EQ(Tutorials().CurrentStepIndex(), step) << id;
            PressKey(Key::Escape);
            ExpectPlayGoesOn(id, step, "Escape");
            CloseEverything();
        }
    // Guards against loops that pass by doing nothing: if the tables gave no steps, no check above
    // would run. The ten lessons must together supply at least 31 stops.
    EXPECT_GT(stops, 30) << "every step of every base lesson";
}

TEST_F(TutorialChainTest, ARestartAtAnyStepOfABaseLessonResumesItOrLetsItStartAgain)
{
    for (const std::string_view id : baseLessons)
        for (int step = 0; step < StepCount(id); ++step) {
            EnterPreparedBase();
            StartAt(id, step);
            bool saved = false;
            // The callback writes to a local by reference, so time is stepped and the flag
            // asserted before the game is relaunched.
            SaveManager::Instance()->SaveSnapshotAsync([&saved] { saved = true; });
            StepSeconds(0.5f);
            ASSERT_TRUE(saved) << id << " step " << step;

            Relaunch();
            StartSystems();
            const std::vector<Snapshot> snapshots =
                SaveManager::Instance()->GetSnapshots(SaveManager::Instance()->CurrentSlotIndex());
            // Calling front() on an empty vector is undefined, so this has to stop the test first.
            ASSERT_FALSE(snapshots.empty());
            SaveManager::Instance()->LoadSnapshotAsync(snapshots.front().fileName);
            StepSeconds(0.5f);
            // Checked before EnterBase, so the lesson must come from the loaded save and not from
            // a trigger in the base. Only the id is compared, not the step.
            EXPECT_EQ(Tutorials().CurrentTutorialId(), id) << "step " << step;
            EnterBase();
            ExpectPlayGoesOn(id, step, "a restart");
            CloseEverything();
        }
}

TEST_F(TutorialChainTest, BackFromTheFirstEvacuationWithWoodTheBaseBeginsTheFirstBuild)
{
    EnterBase();
    SaveModule& module = Tutorials();
    // Replaces the progress after the base is entered: three lessons are done, and the first build
    // is not among them.
    module.ApplyData(SavedRecord::Of(TutorialSaveData{
        .completedTutorials = {std::string(TutorialSystem::OldWolf), std::string(TutorialSystem::FirstAdventure),
                               std::string(TutorialSystem::FirstEvac)}}));
    Tutorials().AbortTutorial();
    Hero::SceneHero()->backpack->AddItem(std::make_shared<ItemInstance>(PrefabManager::GetItemData("木材"), 3));
    bool saved = false;
    SaveManager::Instance()->SaveSnapshotAsync([&saved] { saved = true; });
    StepSeconds(0.5f);
    ASSERT_TRUE(saved);

    Relaunch();
    StartSystems();
    SaveManager::Instance()->LoadSnapshotAsync(
        SaveManager::Instance()->GetSnapshots(SaveManager::Instance()->CurrentSlotIndex()).front().fileName);
    StepSeconds(0.5f);
    EnterBase();
    StepSeconds(1);
    // Nothing here starts the lesson by id; it has to begin on its own within the second after
    // arrival.
    EXPECT_EQ(Tutorials().CurrentTutorialId(), TutorialSystem::FirstBuild);
}

TEST_F(TutorialChainTest, ABenchOpenedWithItsMaterialsAfterTheFirstBuildTeachesItsFirstControlOnTheOpenBench)
{
    struct Case {
        const char* building;
        std::string_view lesson;
        const char* firstControl;
    };
    for (const Case& each : {Case{"工作台", TutorialSystem::Workbench, "CraftUnit_木棍"},
                             Case{"篝火", TutorialSystem::Campfire, "AddFuelButton"}}) {
        EnterPreparedBase();
        SaveModule& module = Tutorials();
        // Has to follow EnterPreparedBase, which writes a default progress record of its own.
        module.ApplyData(
            SavedRecord::Of(TutorialSaveData{.completedTutorials = {std::string(TutorialSystem::FirstBuild)}}));
        Builds()->GetBuild(each.building)->Interact(nullptr);
        StepSeconds(1);
        ASSERT_EQ(Tutorials().CurrentTutorialId(), each.lesson);
        // Clicks through the dialogue until the guide highlights something. The cap of 10 clicks,
        // or 5 seconds of stepped time, keeps a guide that never does so from hanging the test.
        for (int clicks = 0; clicks < 10 && !DialogueCanvas::Singleton()->IsHighlightMode(); ++clicks) {
            DialogueCanvas::Singleton()->OnContinueClick();
            StepSeconds(0.5f);
        }
        EXPECT_EQ(Tutorials().CurrentStepIndex(), 1) << each.building;
        ASSERT_FALSE(OpenScreens().empty()) << each.building << ": the lesson's start left its bench open";
        // Two halves of one rule: the guide waits for a control of this name, and a control of
        // this name can be found.
        EXPECT_TRUE(DialogueCanvas::Singleton()->IsWaitingForTarget(HighlightTargetType::UI, each.firstControl));
        EXPECT_TRUE(DialogueGuideTargets::FindControl(each.firstControl)) << each.building;
        CloseEverything();
    }
}

} // namespace
} // namespace ringpath::game
