/*
 * Checks how dialogue scripts are read from a table and how the one dialogue screen is shared
 * between them. The first two tests only parse text; the others run on the fixture, which lays a
 * small table in SetUp and gathers the ids of finished scripts in `ended`. A test starts scripts,
 * lets the screen settle, then taps or chooses its way on. A script that finds the screen taken,
 * or is pushed off it, waits in a queue, so the shown text, the queue length and `ended` together
 * tell whose turn it is.
 */
#include "DialogueFixture.h"
#include "engine/scene/Time.h"
#include "game/combat/GameSpeedController.h"

#include <locale>

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DialogueTableTest, ChoicesActionsAndSpeedsAreReadAsTheColumnsSay)
{
    // Six rows make two scripts: three rows belong to `a`, two to `b`, and the one without an id
    // is dropped even though it has a text. The rows of `a` are deliberately split up by others.
    const auto table = DialogueSystem::ParseTable(
        "dialogueId,speaker,portrait,text,typeSpeed,choiceText,choiceNext,actionType,actionParam,actionAmount\n"
        "a,老狼,老狼,第一句,0.05,去|留,,,,\n"
        "b,岩牙,,别处,x,,,GiveItem,木材,3\n"
        "a,岩牙,岩牙,第二句,,好|不好|再说,b,StartQuest,main_1_collect_wood,\n"
        ",老狼,老狼,没有编号的行,,,,,,\n"
        "a,老狼,老狼,第三句,0,,,Teleport,云杉原野,2\n"
        "b,岩牙,,数字类型,0.02,,,3,flag,x\n");
    ASSERT_EQ(table.size(), 2u);
    const DialogueRuntime& a = *table.at("a");
    ASSERT_EQ(a.lines.size(), 3u) << "lines of one id gather in row order, wherever they stand";
    EXPECT_EQ(a.lines[1].text, "第二句");
    EXPECT_FLOAT_EQ(a.lines[0].typeSpeed, 0.05f);
    EXPECT_FLOAT_EQ(a.lines[1].typeSpeed, 0.03f) << "an empty speed is the default";
    EXPECT_FLOAT_EQ(a.lines[2].typeSpeed, 0);

    // Choice texts and next ids are split at the bar separately and paired by position. Two texts
    // with an empty next give two choices leading nowhere special; three texts with the single
    // next `b` give `b` to the first and nothing to the third.
    ASSERT_EQ(a.lines[0].choices.size(), 2u);
    EXPECT_EQ(a.lines[0].choices[1].text, "留");
    EXPECT_EQ(a.lines[0].choices[0].nextDialogueId, "") << "an empty next leads both choices on";
    ASSERT_EQ(a.lines[1].choices.size(), 3u);
    EXPECT_EQ(a.lines[1].choices[0].nextDialogueId, "b");
    EXPECT_EQ(a.lines[1].choices[2].nextDialogueId, "") << "choices past the parts go on with the next line";

    ASSERT_EQ(a.lines[1].actions.size(), 1u);
    EXPECT_EQ(a.lines[1].actions[0].type, DialogueActionType::StartQuest);
    EXPECT_EQ(a.lines[1].actions[0].amount, 1) << "an empty amount counts one";
    // Only the action is lost: the row still counts as the third line of `a`.
    EXPECT_THAT(a.lines[2].actions, IsEmpty()) << "an unknown action type gives no action";

    const DialogueRuntime& b = *table.at("b");
    EXPECT_FLOAT_EQ(b.lines[0].typeSpeed, 0.03f) << "a speed that is no number is the default";
    EXPECT_EQ(b.lines[0].actions[0].amount, 3);
    EXPECT_FLOAT_EQ(b.lines[1].typeSpeed, 0.02f);
    EXPECT_EQ(b.lines[1].actions[0].type, DialogueActionType::SetFlag) << "a type may be given by its number";
}

TEST(DialogueTableTest, SpeedsAreReadWithTheDecimalPointUnderAnyLocale)
{
    // Under this locale a stream takes the comma as its decimal sign, so it would stop at the
    // point in 0.05 and read 0. The locale built from it owns the facet and frees it, hence the
    // bare `new`.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale own = std::locale::global(std::locale(std::locale::classic(), new Comma));
    const auto table = DialogueSystem::ParseTable("dialogueId,text,typeSpeed\n"
                                                  "a,一,0.05\n");
    // The global locale belongs to the whole process, so it is put back as soon as the table is
    // parsed; otherwise later tests would write and read numbers with a comma.
    std::locale::global(own);
    EXPECT_FLOAT_EQ(table.at("a")->lines[0].typeSpeed, 0.05f);
}

class DialogueSystemTest : public DialogueFixture {
protected:
    void SetUp() override
    {
        DialogueFixture::SetUp();
        // Speed 0 lets one tap lead from each line to the next. `branch` has a single line whose
        // only choice leads to `side`, and the two lines of `side` leave room to be interrupted in
        // the middle.
        UseTable("first,老狼,老狼,一,0,,,SetFlag,heard_first,1\n"
                 "first,老狼,老狼,二,0,,,,,\n"
                 "second,岩牙,岩牙,三,0,,,,,\n"
                 "branch,老狼,老狼,走哪边？,0,岔路,side,,,\n"
                 "side,岩牙,岩牙,岔路上,0,,,,,\n"
                 "side,岩牙,岩牙,到头了,0,,,,,\n"
                 "empty_choice_only,,,,0,,,,,\n");
        ListenForEnds();
    }
};

TEST_F(DialogueSystemTest, AScriptStartedWhileTheScreenIsTakenWaitsAndPlaysAfterwardsInOrder)
{
    Dialogues().StartDialogue("first");
    Dialogues().StartDialogue("second");
    Settle();
    EXPECT_EQ(Shown(), "一");
    EXPECT_EQ(Dialogues().QueuedCount(), 1u);
    // The mark is set when the script is asked for, not when it reaches the screen.
    EXPECT_TRUE(Dialogues().HasTriggered("second")) << "a queued script counts as started";

    // The first tap leads from 一 to 二, the second ends the script. The queued one needs the Settle
    // below before it is on the screen.
    TapBox();
    TapBox();
    EXPECT_EQ(Dialogues().GetFlag("heard_first"), 1) << "the first script's actions ran";
    Settle();
    EXPECT_EQ(Shown(), "三");
    TapBox();
    Settle();
    EXPECT_THAT(ended, ElementsAre("first", "second"));
    EXPECT_FALSE(Screen()->IsOpen());
}

TEST_F(DialogueSystemTest, AScriptPushedOffTheScreenResumesAtItsLineOnceTheScreenIsFree)
{
    Dialogues().StartDialogue("first");
    Settle();
    TapBox();
    ASSERT_EQ(Shown(), "二");

    int otherEnded = 0;
    // Showing a script on the canvas directly goes past the queue of the dialogue system and takes
    // the screen at once. The running script is then queued together with its position.
    DialogueCanvas::Show(Dialogues().GetConfig("second"), Action::Unowned([&] { ++otherEnded; }));
    Step(2);
    EXPECT_EQ(Shown(), "三");
    EXPECT_EQ(Dialogues().QueuedCount(), 1u);
    TapBox();
    EXPECT_EQ(otherEnded, 1);
    Settle();
    EXPECT_EQ(Shown(), "二") << "it goes on at the line it was on";
    TapBox();
    Settle();
    // The script shown directly reports its end to its own callback only, so `second` is missing
    // here although it was read through.
    EXPECT_THAT(ended, ElementsAre("first"));
}

TEST_F(DialogueSystemTest, AScriptPushedOffAfterAChoiceLedItOnResumesThereAndEndsUnderItsOwnId)
{
    Dialogues().StartDialogue("branch");
    Settle();
    Choose(0);
    ASSERT_EQ(Shown(), "岔路上");

    // This comes between the two lines of `side`. To resume properly, the system must remember
    // both the script that the choice led to and the id it was started under.
    DialogueCanvas::Show(Dialogues().GetConfig("first"), nullptr);
    Settle();
    ASSERT_EQ(Shown(), "一");
    TapBox();
    TapBox();
    Settle();
    EXPECT_EQ(Shown(), "岔路上") << "it goes on in the script that the choice led to";
    TapBox();
    EXPECT_EQ(Shown(), "到头了");
    TapBox();
    Settle();
    // Reading `side` to its end finishes `branch`; neither `side` nor the directly shown `first`
    // is listed.
    EXPECT_THAT(ended, ElementsAre("branch"));

    Dialogues().StartDialogue("first");
    Settle();
    EXPECT_EQ(Shown(), "一") << "the next script is not held up";
}

TEST_F(DialogueSystemTest, AScriptThatFindsTheScreenTakenWhenItFirstLoadsWaitsForIt)
{
    int otherEnded = 0;
    // Both requests are made before a frame has run, so the order of the calls alone decides who
    // gets the screen.
    DialogueCanvas::Show(Dialogues().GetConfig("second"), Action::Unowned([&] { ++otherEnded; }));
    Dialogues().StartDialogue("first");
    Settle();
    EXPECT_EQ(Shown(), "三") << "what asked for the screen first keeps it";
    TapBox();
    EXPECT_EQ(otherEnded, 1);
    Settle();
    EXPECT_EQ(Shown(), "一");
    TapBox();
    TapBox();
    Settle();
    EXPECT_THAT(ended, ElementsAre("first"));
}

TEST_F(DialogueSystemTest, UnknownOrEmptyScriptsStartNothingAndAreNotMarked)
{
    Dialogues().StartDialogue("nowhere");
    // This one has an id but no lines, and is handed over as an object instead of being looked up.
    Dialogues().StartDialogue(std::make_shared<DialogueRuntime>(DialogueRuntime{.dialogueId = "blank"}));
    // Two frames give a screen that was opened by mistake the time to appear.
    Step(2);
    EXPECT_FALSE(Dialogues().HasTriggered("nowhere"));
    EXPECT_FALSE(Dialogues().HasTriggered("blank"));
    EXPECT_FALSE(DialogueCanvas::IsInUse());
    EXPECT_TRUE(WasLogged("[DialogueSystem] 对话不存在: nowhere"));
}

TEST_F(DialogueSystemTest, ASnapshotBringsBackTheStartedScriptsAndTheFlags)
{
    Dialogues().StartDialogue("second");
    Dialogues().SetFlag("met_chief", 2);
    // Taken before the script has been read, yet it already holds `second` as started. What
    // follows changes both the scripts and the flags, so that restoring has something to undo.
    const SavedRecord saved = Dialogues().CaptureData();
    Settle();
    TapBox();
    Dialogues().StartDialogue("first");
    Dialogues().SetFlag("met_chief", 5);
    Dialogues().SetFlag("never_set", 1);
    // Restoring replaces the state and does not merge it: `first` is forgotten, `met_chief` goes
    // from 5 back to 2, and the flag set after the snapshot reads 0 like one that was never set.
    Dialogues().ApplyData(saved);
    EXPECT_TRUE(Dialogues().HasTriggered("second"));
    EXPECT_FALSE(Dialogues().HasTriggered("first"));
    EXPECT_EQ(Dialogues().GetFlag("met_chief"), 2);
    EXPECT_EQ(Dialogues().GetFlag("never_set"), 0);
}

TEST_F(DialogueSystemTest, TheChiefsEndingHoldsTheGameStillOncePerSave)
{
    GameSpeedController::AutoCreate();
    int callbacks = 0;
    Dialogues().ShowVillageChiefEnding(Action::Unowned([&] { ++callbacks; }));
    Settle();
    // The dialogue has to go on by itself while the scale is 0, since the taps below come with
    // game time standing still.
    EXPECT_FLOAT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Speaker(), "电视猴");
    // Two taps a round, where the lines of speed 0 above need only one.
    for (int line = 0; line < 3; ++line) {
        TapBox();
        TapBox();
    }
    Settle();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FLOAT_EQ(Time::Scale(), 1) << "the speed comes back when it ends";
    EXPECT_THAT(ended, ElementsAre("village_chief_ending"));

    Dialogues().ShowVillageChiefEnding(Action::Unowned([&] { ++callbacks; }));
    Step(2);
    EXPECT_EQ(callbacks, 2) << "a second defeat only runs the callback";
    EXPECT_FALSE(DialogueCanvas::IsInUse());
}

// Leaving early has to count as an end: the id is reported and the time scale restored just as
// after reading everything. Otherwise the game would stay frozen with no dialogue to tap.
TEST_F(DialogueSystemTest, LeavingTheChiefsEndingWithTheBackKeyLetsTheGameGoOn)
{
    GameSpeedController::AutoCreate();
    Dialogues().ShowVillageChiefEnding(nullptr);
    Settle();
    ASSERT_FLOAT_EQ(Time::Scale(), 0);
    PressEscape();
    Settle();
    EXPECT_FALSE(Screen()->IsOpen());
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_THAT(ended, ElementsAre("village_chief_ending"));
}

} // namespace
} // namespace ringpath::game
