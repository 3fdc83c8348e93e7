/*
 * Drives the tutorial system through a small table, mostly inside a real base scene, and checks
 * which lesson is current, at which step, and what it leaves behind when it ends. Lessons begin by
 * a direct start, by entering the base or by restoring saved data, then move on as dialogue lines
 * are clicked, guide targets are hit or game events arrive. The fixture records completion and
 * abort events, so a test can tell a finished lesson from one given up. Entering the base can
 * itself start the old wolf's lesson, so most tests mark that one as done first.
 */
#include "game/story/tutorial/TutorialSystem.h"

#include "engine/scene/Time.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "game/base/BaseFixture.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/crafting/CraftingQueue.h"
#include "game/base/crafting/CraftingStationType.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/combat/Body.h"
#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hub/GameContent.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/save/CrossSavePrefs.h"
#include "game/story/dialogue/DialogueSystem.h"
#include "game/story/quests/QuestSystem.h"
#include "game/story/screens/dialogue/DialogueCanvas.h"
#include "support/fixtures/FixtureScreens.h"

namespace ringpath::game {
namespace {

/// A small table of its own: two dialogues in a row, a chain whose next tutorial is missing, and the named tutorials
/// whose special steps the system knows (the battle, the workbench, the level-up), each cut to what shows them.
constexpr std::string_view Table = R"(id,step,name,next,type,dialogue,target,text,speaker,w,h
two_talks,0,两段话,,Dialogue,talk_a,,,,,
two_talks,1,,,Dialogue,talk_b,,,,,
chained,0,接力,nowhere,Dialogue,talk_a,,,,,
talk_then_point,0,先说再指,,Dialogue,talk_a,,,,,
talk_then_point,1,,,HighlightBuilding,,传送门,点传送门。,,,
tutorial_7_battle,0,战斗,,HighlightArea,,HeroSpeedUI,行动条,,,
tutorial_7_battle,1,,,HighlightArea,,EnemyHealthUI,血条,,,
tutorial_levelup,0,升级,,HighlightUI,,HeroButton,英雄,,,
tutorial_levelup,1,,,HighlightUI,,LevelUpButton,升级,,,
tutorial_workbench,0,工作台,,Dialogue,talk_a,,,,,
tutorial_workbench,1,,,HighlightUI,,CraftUnit_木棍,木棍,,,
tutorial_workbench,2,,,HighlightUI,,CraftButton,制作,,,
tutorial_workbench,3,,,HighlightArea,,Queue,等待,,,
tutorial_workbench,4,,,HighlightUI,,CompletedSlot,领取,,,
tutorial_workbench,5,,,HighlightUI,,WorkbenchCloseButton,关闭,,,
tutorial_1_old_wolf,0,老狼,,Dialogue,talk_a,,,,,
tutorial_6_submap_first,0,岔口一,,Dialogue,talk_a,,,,,
tutorial_6_submap_second,0,岔口二,,Dialogue,talk_a,,,,,
tutorial_8_first_evac,0,撤离,,Dialogue,talk_a,,,,,
tutorial_9_first_build,0,建造,,Dialogue,talk_a,,,,,
)";

// The typing speed is 0, so a line shows whole and one continue click ends it. The last row has no
// step in the tutorial table: the system plays it by itself for a veteran.
constexpr std::string_view Talks = R"(dialogueId,speaker,portrait,text,typeSpeed
talk_a,老狼,老狼,一,0
talk_b,老狼,老狼,二,0
veteran_skip_tutorial,老狼,老狼,老朋友，这些你都会了。,0
)";

class TutorialSystemTest : public BaseFixture {
protected:
    // Both tables are added before the systems start, so that the lessons under test come from
    // them.
    void SetUp() override
    {
        BaseFixture::SetUp();
        AddContent("configData/TutorialConfig.csv", Table);
        AddContent("configData/DialogueConfig.csv", Talks);
        DataManager::Init();
        StartLessonSystems();
        // The listeners are attached after the systems exist and before any test body runs, so
        // both lists start empty and keep the order in which the events were raised.
        Tutorials().OnTutorialComplete.Add(
            Callback<void(std::string)>::Unowned([this](std::string id) { completions.push_back(std::move(id)); }));
        Tutorials().OnTutorialAbort.Add(
            Callback<void(std::string)>::Unowned([this](std::string id) { aborts.push_back(std::move(id)); }));
    }

    // Dereferences the instance without a check, so it may be used only once SetUp has started the
    // lesson systems.
    static TutorialSystem& Tutorials() { return *TutorialSystem::Instance(); }
    static Ref<DialogueCanvas> Screen() { return DialogueCanvas::Singleton(); }
    // The screen may not be loaded yet, so the null check has to come before IsOpen.
    static bool ScreenShown() { return Screen() && Screen()->IsOpen(); }

    /// Clicks through whatever dialogue the screen plays, a bounded number of times.
    void ReadDialogue()
    {
        // Stops at a guide step, which waits for its target and not for a continue click. The
        // bound of 20 turns a dialogue that never ends into a failed expectation further on
        // instead of a hanging test.
        for (int clicks = 0; clicks < 20 && ScreenShown() && !Screen()->IsHighlightMode(); ++clicks) {
            Screen()->OnContinueClick();
            StepSeconds(0.3f);
        }
    }

    /// Makes the named tutorial current, as a restored one is, and walks it on to that step; only the steps after the
    /// first are shown.
    static void PutAt(std::string_view id, int step)
    {
        // Restoring a save puts the lesson at step 0 whatever index was stored, so the remaining
        // steps are walked: for step 2, AdvanceStep runs twice. An empty id leaves no lesson
        // current, and with step 0 the loop does not run. A step beyond the workbench's craft wait
        // cannot be reached this way, because AdvanceStep keeps the index there and the loop would
        // not end.
        TutorialSaveData data;
        data.completedTutorials = {std::string(TutorialSystem::OldWolf)};
        data.currentTutorialId = std::string(id);
        Apply(data);
        while (Tutorials().CurrentStepIndex() < step)
            Tutorials().AdvanceStep();
    }
    /// As if the old wolf had spoken already, so that entering the base starts nothing.
    static void PastTheOldWolf() { PutAt("", 0); }
    /// Ends the guide's step as a click on its target does.
    void ClickGuide()
    {
        // The wait lets the guide open first. A failed ASSERT returns from this helper alone, so
        // the calling test still goes on to its own expectations.
        StepSeconds(0.5f);
        ASSERT_TRUE(ScreenShown() && Screen()->IsHighlightMode());
        Screen()->NotifyTargetClicked();
    }
    static void Apply(const TutorialSaveData& data)
    {
        // Restores through the save module's interface with a wrapped record, the counterpart of
        // Captured, so a test can capture data, alter it and put it back.
        SaveModule& module = Tutorials();
        module.ApplyData(SavedRecord::Of(data));
    }
    static TutorialSaveData Captured()
    {
        SaveModule& module = Tutorials();
        return module.CaptureData().As<TutorialSaveData>();
    }

    // Ids in the order in which their completion events came. A lesson can be marked completed
    // without an event of its own, as the veteran's skip shows, so this list is not the same as
    // the set of completed lessons.
    std::vector<std::string> completions;
    // Ids of lessons that ended without being completed.
    std::vector<std::string> aborts;
};

// Needs no fixture, since the parser is a static function from text to a map of lessons. The
// header's names are meaningless on purpose: columns count by position.
TEST(TutorialTableTest, ColumnsAreTakenByIndexAndOnlyExactTypeNamesHighlight)
{
    // Inside this raw string the \n is a backslash and a letter, which the parser has to turn into
    // the real line break expected below. The row with a blank id must vanish, which leaves just a
    // and b.
    const auto tutorials = TutorialSystem::ParseTable(R"(h0,h1,h2,h3,h4,h5,h6,h7,h8,h9,h10
a,0,First,,HighlightBuilding,,传送门,点它。\n再点。,村长,1.5,2.5
, ,ignored,,Dialogue,x,,,,,
b,0,B,,highlightui,d1,CraftButton,,,,
a,1,Later,b,HighlightUI,,CraftButton,, ,12,
a,2,,,HighlightArea,,,,,
a,3,,,Dialogue,d2
)");
    ASSERT_EQ(tutorials.size(), 2U);
    const TutorialConfig& a = tutorials.at("a");
    EXPECT_EQ(a.name, "Later") << "a later name overrides";
    // The next id comes from the second row of a. The first row and the last two leave that column
    // blank, and a blank neither sets nor clears it; the same holds for the name.
    EXPECT_EQ(a.nextTutorialId, "b");
    ASSERT_EQ(a.steps.size(), 4U) << "rows of one id need not be adjacent";
    EXPECT_EQ(a.steps[0].type, TutorialStepType::HighlightBuilding);
    // The one target column feeds two fields: a building highlight fills the building name and
    // leaves the UI name empty, while a UI highlight fills the UI name.
    EXPECT_EQ(a.steps[0].targetBuildName, "传送门");
    EXPECT_EQ(a.steps[0].targetUIName, "");
    EXPECT_EQ(a.steps[0].guideText, "点它。\n再点。");
    EXPECT_EQ(a.steps[0].speaker, "村长");
    EXPECT_EQ(a.steps[0].highlightSize, Vector2(1.5f, 2.5f)) << "decimals with a point, whatever the locale";
    EXPECT_EQ(a.steps[1].targetUIName, "CraftButton");
    EXPECT_EQ(a.steps[1].speaker, "老狼") << "a blank speaker is the old wolf";
    // That row gives a width of 12 and no height, so the pair is dropped as a whole and the
    // default of 200 by 280 stays.
    EXPECT_EQ(a.steps[1].highlightSize, Vector2(200, 280)) << "one size alone is not taken";
    EXPECT_EQ(a.steps[2].type, TutorialStepType::HighlightArea);
    EXPECT_EQ(a.steps[3].type, TutorialStepType::Dialogue);
    EXPECT_EQ(a.steps[3].dialogueId, "d2") << "a short row";
    EXPECT_EQ(tutorials.at("b").steps[0].type, TutorialStepType::Dialogue) << "another letter case plays a dialogue";
}

// The end of a step's dialogue is what advances the lesson. One click ends talk_a and moves to
// step 1, and one more ends talk_b and with it the lesson.
TEST_F(TutorialSystemTest, TwoDialoguesInARowPlayBothAndComplete)
{
    PastTheOldWolf();
    EnterBase();
    ASSERT_TRUE(Tutorials().TryStartTutorial("two_talks"));
    StepSeconds(0.5f);
    ASSERT_TRUE(ScreenShown());
    EXPECT_EQ(Screen()->CurrentConfig()->dialogueId, "talk_a");
    Screen()->OnContinueClick();
    StepSeconds(0.3f);
    EXPECT_EQ(Tutorials().CurrentStepIndex(), 1);
    // Checked before it is dereferenced, because the screen has no current script once a dialogue
    // has ended.
    ASSERT_TRUE(Screen()->CurrentConfig());
    EXPECT_EQ(Screen()->CurrentConfig()->dialogueId, "talk_b");
    Screen()->OnContinueClick();
    StepSeconds(0.3f);
    EXPECT_FALSE(Tutorials().IsInTutorial());
    EXPECT_TRUE(Tutorials().IsCompleted("two_talks"));
    EXPECT_EQ(completions, std::vector<std::string>{"two_talks"});
    EXPECT_FALSE(Tutorials().TryStartTutorial("two_talks")) << "a completed tutorial never runs again";
}

// Covers the change from spoken words to a guide on the same screen: ReadDialogue clicks the talk
// away and stops as soon as the highlight mode begins.
TEST_F(TutorialSystemTest, AGuideAfterADialogueShowsItsOwnTextOverTheBuilding)
{
    PastTheOldWolf();
    EnterBase();
    ASSERT_TRUE(Tutorials().TryStartTutorial("talk_then_point"));
    StepSeconds(0.5f);
    ReadDialogue();
    StepSeconds(1);
    ASSERT_TRUE(ScreenShown());
    EXPECT_TRUE(Screen()->IsHighlightMode());
    EXPECT_TRUE(Tutorials().IsHighlightingBuilding());
    EXPECT_EQ(Screen()->contentText->GetText(), "点传送门。");
    // The name equals the step's target, and this is the last step, so the click completes the
    // lesson and must also take the building highlight away.
    Tutorials().NotifyBuildingClick("传送门");
    EXPECT_TRUE(Tutorials().IsCompleted("talk_then_point"));
    EXPECT_FALSE(Tutorials().IsHighlightingBuilding());
}

TEST_F(TutorialSystemTest, OneTutorialAtATimeAndOtherScreensLoseInputUntilItEnds)
{
    PastTheOldWolf();
    EnterBase();
    // Filled by the callback once the canvas is there, hence the wait and the assertion before its
    // first use.
    Ref<InventoryCanvas> inventory;
    InventoryCanvas::GetSingleton(
        Callback<void(Ref<InventoryCanvas>)>::Unowned([&](Ref<InventoryCanvas> canvas) { inventory = canvas; }));
    StepSeconds(0.5f);
    ASSERT_TRUE(inventory);
    // Opened before the lesson starts, so that the test shows input being taken from a screen
    // already in use and given back afterwards.
    inventory->Open(CanvasType::FullPanel, false);
    StepSeconds(0.5f);
    ASSERT_TRUE(inventory->GetGroup()->BlocksPointer());

    ASSERT_TRUE(Tutorials().TryStartTutorial("two_talks"));
    EXPECT_FALSE(Tutorials().TryStartTutorial("chained"));
    EXPECT_EQ(Tutorials().CurrentTutorialId(), "two_talks");
    StepSeconds(0.5f);
    EXPECT_FALSE(inventory->GetGroup()->BlocksPointer());
    EXPECT_TRUE(Screen()->GetGroup()->BlocksPointer()) << "the tutorial's own screen keeps its input";

    ReadDialogue();
    EXPECT_FALSE(Tutorials().IsInTutorial());
    EXPECT_TRUE(inventory->GetGroup()->BlocksPointer());
}

// The table names a next lesson that has no row. The finished lesson must still count as
// completed, and the system must be idle, or no later lesson could start.
TEST_F(TutorialSystemTest, AChainWhoseNextCannotStartEndsAndReleasesTheScreens)
{
    PastTheOldWolf();
    EnterBase();
    ASSERT_TRUE(Tutorials().TryStartTutorial("chained"));
    StepSeconds(0.5f);
    ReadDialogue();
    EXPECT_TRUE(Tutorials().IsCompleted("chained"));
    EXPECT_FALSE(Tutorials().IsInTutorial());
}

TEST_F(TutorialSystemTest, TheSaveKeepsCompletedAndCurrentButNeverTheFirstEvacuationOrAStepIndex)
{
    PutAt("tutorial_workbench", 2);
    // Called while the workbench lesson runs, so it must neither start anything nor raise the
    // count of entrances met.
    Tutorials().TryStartSubMapEntryTutorial();
    TutorialSaveData saved = Captured();
    EXPECT_EQ(saved.currentTutorialId, "tutorial_workbench");
    EXPECT_EQ(saved.currentStepIndex, 0);
    EXPECT_EQ(saved.subMapEntryEncounterCount, 0) << "met while a tutorial ran: not counted";

    struct Case {
        const char* current;
        std::vector<std::string> completed;
        const char* restored;
    };
    // A restored lesson is kept only in the first case. The others are dropped for different
    // reasons: the first evacuation is not resumed, two_talks is already in its own completed
    // list, and the last id has no row in the table.
    for (const Case& each :
         {Case{"tutorial_workbench", {"two_talks"}, "tutorial_workbench"}, Case{"tutorial_8_first_evac", {}, ""},
          Case{"two_talks", {"two_talks"}, ""}, Case{"not_in_the_table", {}, ""}}) {
        saved.currentTutorialId = each.current;
        saved.completedTutorials = each.completed;
        // A nonzero index shows that restoring ignores it and begins the lesson again at step 0.
        saved.currentStepIndex = 3;
        Apply(saved);
        EXPECT_EQ(Tutorials().CurrentTutorialId(), each.restored) << each.current;
        EXPECT_EQ(Tutorials().CurrentStepIndex(), 0) << each.current;
        for (const std::string& id : each.completed)
            EXPECT_TRUE(Tutorials().IsCompleted(id)) << each.current;
    }
    // The same rule on the saving side: the evacuation is current here, yet the captured data
    // names no lesson.
    PutAt("tutorial_8_first_evac", 0);
    EXPECT_EQ(Captured().currentTutorialId, "");
}

// The call in between does not count, so the entrances add up as first, second, third. The third
// finds no lesson and returns false with nothing started.
TEST_F(TutorialSystemTest, OnlyTheFirstTwoSubMapEntrancesHaveALesson)
{
    PastTheOldWolf();
    EnterBase();
    EXPECT_TRUE(Tutorials().TryStartSubMapEntryTutorial());
    EXPECT_EQ(Tutorials().CurrentTutorialId(), "tutorial_6_submap_first");
    EXPECT_FALSE(Tutorials().TryStartSubMapEntryTutorial()) << "met during a lesson: not counted";
    StepSeconds(0.5f);
    ReadDialogue();
    EXPECT_TRUE(Tutorials().TryStartSubMapEntryTutorial());
    EXPECT_EQ(Tutorials().CurrentTutorialId(), "tutorial_6_submap_second");
    StepSeconds(0.5f);
    ReadDialogue();
    EXPECT_FALSE(Tutorials().TryStartSubMapEntryTutorial());
    EXPECT_FALSE(Tutorials().IsInTutorial());
}

TEST_F(TutorialSystemTest, TheLevelUpOptionCompletesTheLevelUpLessonAtAnyStep)
{
    PastTheOldWolf();
    EnterBase();
    Tutorials().NotifyUIClick("LevelUpOption");
    EXPECT_TRUE(completions.empty()) << "at other times it only takes part in matching";
    // Step 0 points at HeroButton, so the option matches neither this step nor the next one by
    // name. It completes the lesson all the same, skipping the LevelUpButton step.
    PutAt("tutorial_levelup", 0);
    Tutorials().NotifyUIClick("LevelUpOption");
    EXPECT_TRUE(Tutorials().IsCompleted("tutorial_levelup"));
    EXPECT_FALSE(Tutorials().IsInTutorial());
}

// The wait step is left by the craft itself: neither a click nor a craft at another station may
// move the index.
TEST_F(TutorialSystemTest, TheWorkbenchWaitIgnoresClicksAndGoesOnWithTheFinishedCraft)
{
    PastTheOldWolf();
    EnterBase();
    PutAt("tutorial_workbench", TutorialSystem::WorkbenchCraftWaitStep);
    Tutorials().AdvanceStep();
    EXPECT_EQ(Tutorials().CurrentStepIndex(), TutorialSystem::WorkbenchCraftWaitStep) << "a click keeps the step";
    Tutorials().NotifyCraftComplete(CraftingStationType::Campfire);
    EXPECT_EQ(Tutorials().CurrentStepIndex(), TutorialSystem::WorkbenchCraftWaitStep) << "another station's craft";
    Tutorials().NotifyCraftComplete(CraftingStationType::Workbench);
    EXPECT_EQ(Tutorials().CurrentStepIndex(), TutorialSystem::WorkbenchCraftWaitStep + 1);
}

// Closing the guide leaves the player with nothing to click, so the system has to decide from the
// queue: give the lesson up when the queue holds nothing, or move on when a finished craft is
// already in it.
TEST_F(TutorialSystemTest, ACraftWaitWithItsGuideClosedAndNothingCraftingGivesUpOrGoesOnWithWhatIsDone)
{
    PastTheOldWolf();
    EnterBase();
    CraftingQueue& queue = *CraftingManager::Instance()->GetQueue(CraftingStationType::Workbench);

    // Nothing runs and nothing is done: the wait could never end.
    PutAt("tutorial_workbench", TutorialSystem::WorkbenchCraftWaitStep);
    ClickGuide();
    EXPECT_EQ(Tutorials().CurrentStepIndex(), TutorialSystem::WorkbenchCraftWaitStep);
    // Two separate frames, because the decision is put off: after the first the lesson still runs,
    // after the second it is gone. Stepping both at once would hide that.
    Step();
    EXPECT_TRUE(Tutorials().IsInTutorial()) << "not in the frame in which the guide closed";
    Step();
    EXPECT_FALSE(Tutorials().IsInTutorial());
    EXPECT_FALSE(Tutorials().IsCompleted("tutorial_workbench")) << "given up, so the bench can start it again";

    // A craft that finished before the step: the step after it.
    ASSERT_TRUE(queue.AddTask("木棍", 0.1f, 1, BlueprintQuality::Normal, 0));
    // The craft takes 0.1 s, so half a second finishes it before the lesson is restored. No
    // completion notice can arrive during the wait step, and the system has to find the result in
    // the queue.
    StepSeconds(0.5f);
    ASSERT_TRUE(queue.HasCompleted());
    // The lesson was given up above, so it is put at the wait step anew.
    PutAt("tutorial_workbench", TutorialSystem::WorkbenchCraftWaitStep);
    ClickGuide();
    Step(3);
    EXPECT_EQ(Tutorials().CurrentTutorialId(), "tutorial_workbench");
    EXPECT_EQ(Tutorials().CurrentStepIndex(), TutorialSystem::WorkbenchCraftWaitStep + 1);
}

TEST_F(TutorialSystemTest, ABattleThatEndsBeforeTheHeroActsEndsItsLesson)
{
    PastTheOldWolf();
    EnterBase();
    PutAt("tutorial_7_battle", 0);
    // The first guide ends like any other step, but the second stays until the hero has acted, so
    // the lesson is now held open by the battle's events.
    Tutorials().AdvanceStep();
    EXPECT_EQ(Tutorials().CurrentStepIndex(), 1) << "waits for the hero's action";
    EXPECT_TRUE(Tutorials().IsInTutorial());
    // An empty reference stands for a body that is not the hero's.
    GameContent::Run(GameContent::battleContent().UOnActionComplete, Ref<Body>());
    EXPECT_TRUE(Tutorials().IsInTutorial()) << "another body's action";
    GameContent::Run(GameContent::battleContent().UOnEndBattle);
    EXPECT_FALSE(Tutorials().IsInTutorial());
    EXPECT_FALSE(Tutorials().IsCompleted("tutorial_7_battle"));
    EXPECT_EQ(aborts, std::vector<std::string>{"tutorial_7_battle"}) << "what waited for its end hears of it";
    // Raised a second time to show that the ended lesson no longer reacts to the battle.
    GameContent::Run(GameContent::battleContent().UOnEndBattle);
    EXPECT_FALSE(Tutorials().IsInTutorial()) << "no listener is left behind";
}

TEST_F(TutorialSystemTest, AVeteranHearsTheOldWolfOnceAndSkipsEveryLessonIntoTheFirstQuest)
{
    // Set before the base is entered, since entering is what decides between the old wolf's lesson
    // and the veteran's words.
    CrossSavePrefs::SetInt("HasDefeatedVillageChief", 1);
    EnterBase();
    StepSeconds(0.5f);
    ASSERT_TRUE(ScreenShown());
    EXPECT_EQ(Screen()->CurrentConfig()->dialogueId, "veteran_skip_tutorial");
    // Nothing is skipped while the words are still on the screen; the lessons are marked when the
    // dialogue ends.
    EXPECT_FALSE(Tutorials().IsCompleted("tutorial_1_old_wolf"));
    ReadDialogue();
    for (const auto& [id, tutorial] : Tutorials().Tutorials())
        EXPECT_TRUE(Tutorials().IsCompleted(id)) << id;
    // Every lesson in the table is marked as completed, but a single completion event is raised,
    // the one for the first build.
    EXPECT_EQ(completions, std::vector<std::string>{"tutorial_9_first_build"}) << "so the quest button shows";
    EXPECT_EQ(QuestSystem::Instance()->GetState(std::string(TutorialSystem::FirstQuest)), QuestState::InProgress);
    EXPECT_FALSE(Tutorials().TrySkipTutorialsForVeteran());
}

TEST_F(TutorialSystemTest, TheBaseStartsTheOldWolfAndAfterTheFirstEvacuationTheFirstBuild)
{
    // Without PastTheOldWolf here, so entering the base starts his lesson by itself.
    EnterBase();
    StepSeconds(0.5f);
    EXPECT_EQ(Tutorials().CurrentTutorialId(), "tutorial_1_old_wolf");
    ReadDialogue();
    EXPECT_FALSE(Tutorials().IsInTutorial()) << "the first adventure is not in this table";

    // Replaces the saved state and leaves the current id empty. The scene start is then called
    // directly, which repeats the decision without entering the base again.
    Apply({.completedTutorials = {"tutorial_1_old_wolf", "tutorial_8_first_evac"}});
    Tutorials().OnBuildingSceneStart();
    EXPECT_FALSE(Tutorials().IsInTutorial()) << "without wood";
    // A single piece of wood is enough to turn the refusal above into a start.
    Hero::SceneHero()->backpack->AddItem(std::make_shared<ItemInstance>(PrefabManager::GetItemData("木材"), 1));
    Tutorials().OnBuildingSceneStart();
    EXPECT_EQ(Tutorials().CurrentTutorialId(), "tutorial_9_first_build");
}

/// With a dialog of the screen fixtures, for a screen that opens over the lesson's words.
class TutorialEscapeTest : public TutorialSystemTest {
protected:
    // The folder is added in the constructor because the test framework runs it before SetUp,
    // where the base fixture does its work.
    TutorialEscapeTest() { options.contentFolders.push_back(RINGPATH_SOURCE_DIR "/tests/play/screens"); }
};

// Three presses, three results: the first ends talk_a and brings talk_b, the second completes the
// lesson, and the third reaches the dialog. A lesson's words thus take the key ahead of a dialog
// that was opened later.
TEST_F(TutorialEscapeTest, EscapeGoesToTheLessonsWordsAlsoUnderADialogOpenedAfterTheLessonBegan)
{
    PastTheOldWolf();
    EnterBase();
    ASSERT_TRUE(Tutorials().TryStartTutorial("two_talks"));
    // As a sub-map entrance's dialog opens just after its lesson has begun.
    BaseCanvas::GetSingleton<FixturePopup>(nullptr);
    // A frame between the request and the opening gives the dialog time to load.
    Step();
    ScreenOpeners::Open<FixturePopup>(CanvasType::PopUpPanel);
    const Ref<FixturePopup> dialog = BaseCanvas::Loaded<FixturePopup>();
    StepSeconds(0.5f);

    PressKey(Key::Escape);
    StepSeconds(0.5f);
    EXPECT_TRUE(dialog->IsOpen()) << "the dialog under the words stays";
    ASSERT_TRUE(ScreenShown());
    EXPECT_EQ(Screen()->CurrentConfig()->dialogueId, "talk_b") << "the first words ended, the lesson went on";
    PressKey(Key::Escape);
    StepSeconds(0.5f);
    EXPECT_TRUE(Tutorials().IsCompleted("two_talks"));
    EXPECT_TRUE(dialog->IsOpen());
    PressKey(Key::Escape);
    EXPECT_FALSE(dialog->IsOpen()) << "with no lesson, the top of the stack";
}

} // namespace
} // namespace ringpath::game
