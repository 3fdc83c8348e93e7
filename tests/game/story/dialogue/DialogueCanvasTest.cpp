/*
 * Plays short scripts on the real dialogue screen and checks what the player sees and what the
 * script does: typing pace, taps, choices, line actions, the end callback and the drawing order
 * against other screens. Play hands a script straight to the screen, with no lesson in between,
 * and counts the ends in one counter that runs on over several plays within a test. A separate
 * test at the end measures every line of the story's own table against the height of the text box.
 */
#include "DialogueFixture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class DialogueCanvasTest : public DialogueFixture {
protected:
    void SetUp() override
    {
        DialogueFixture::SetUp();
        // Lists inside a field are split by the bar. The ask line has three choices but two next
        // ids: the first id names no script, the second leads to side, and the third choice has
        // none. The flags let a test see whether a line's actions have run.
        UseTable("typed,老狼,老狼,狼。,0.05,,,,,\n"
                 "talk,老狼,老狼,先听我说完这一句话。,0.03,,,SetFlag,first_line,1\n"
                 "talk,岩牙,岩牙,好。,0,,,SetFlag,second_line,1\n"
                 "talk,老狼,老狼,第三句。,0,,,,,\n"
                 "ask,村长,村长,你选哪条路？,0.03,左边|右边|回头,nowhere|side,SetFlag,asked,1\n"
                 "ask,村长,村长,走吧。,0,,,,,\n"
                 "side,岩牙,岩牙,岔路上的话。,0,,,,,\n");
    }

    /// Plays a script of the table straight on the screen, counting its ends.
    void Play(std::string_view id)
    {
        // The callback counts ends of the script, not lines. The extra frame lets the screen take
        // up the request before a test looks at it.
        DialogueCanvas::Show(Dialogues().GetConfig(id), Action::Unowned([this] { ++completions; }));
        Step();
    }

    Vector2 ContinueButtonCenter() const
    {
        return Screen()->continueButton->GetNode()->Get<RectTransform>()->ScreenRect().Center();
    }
    std::vector<std::string> ChoiceTexts() const
    {
        std::vector<std::string> texts;
        // Inactive children can remain in the container, so only the active ones count as choices
        // on offer.
        for (const Ref<Node>& child : Screen()->choiceContainer->GetNode()->Children())
            if (child->IsActive())
                texts.push_back(child->GetInChildren<Label>()->GetText());
        return texts;
    }

    int completions = 0;
};

TEST_F(DialogueCanvasTest, TheTypewriterWaitsLongerAfterPunctuation)
{
    for (auto [c, factor] : {std::pair{U'。', 8},
                             {U'!', 8},
                             {U'，', 3},
                             {U'、', 3},
                             {U'…', 4},
                             {U'—', 2},
                             {U'：', 2},
                             {U'狼', 1},
                             {U' ', 1}})
        EXPECT_FLOAT_EQ(DialogueCanvas::GetCharDelay(c, 0.05f), 0.05f * static_cast<float>(factor));

    // One ideograph and a full stop at 0.05 s: 0.05 + 0.4 s in all.
    Play("typed");
    EXPECT_EQ(Shown(), "狼") << "the first character shows at once";
    // The first character is followed by a wait of 0.05 s and the full stop by 8 x 0.05 = 0.4 s.
    // After 0.4 s the line is therefore still typing, and after 0.5 s it is done.
    StepSeconds(0.4f);
    EXPECT_TRUE(Screen()->IsTyping());
    StepSeconds(0.1f);
    EXPECT_FALSE(Screen()->IsTyping());
    EXPECT_EQ(Shown(), "狼。");
    EXPECT_TRUE(ContinueShown());
}

TEST_F(DialogueCanvasTest, AFirstTapFinishesTheLineAndASecondRunsItsActionsAndMovesOn)
{
    Play("talk");
    // Nine ideographs at 0.03 s and a full stop at eight times that make 0.27 + 0.24 = 0.51 s, so
    // after 0.3 s the line is still being typed.
    StepSeconds(0.3f);
    EXPECT_FALSE(ContinueShown()) << "hidden while typing";
    TapBox();
    EXPECT_EQ(Shown(), "先听我说完这一句话。");
    EXPECT_EQ(Dialogues().GetFlag("first_line"), 0) << "finishing the text runs nothing";
    TapBox();
    EXPECT_EQ(Dialogues().GetFlag("first_line"), 1);
    EXPECT_EQ(Speaker(), "岩牙");
    EXPECT_EQ(Shown(), "好。") << "a line of speed 0 shows whole";
    EXPECT_TRUE(ContinueShown());
}

TEST_F(DialogueCanvasTest, OneTapOnTheContinueButtonMovesOnOneLine)
{
    Play("talk");
    StepSeconds(0.3f);
    TapBox();
    TapBox();
    ASSERT_EQ(Screen()->CurrentLineIndex(), 1);
    // The next line has speed 0, so the button stays where the tap lands.
    Tap(ContinueButtonCenter());
    EXPECT_EQ(Screen()->CurrentLineIndex(), 2);
    EXPECT_EQ(Shown(), "第三句。");
    EXPECT_EQ(Dialogues().GetFlag("second_line"), 1);
}

// Taps are ignored on such a line, even for finishing its text, so the test has to wait out the
// typing before the choices appear.
TEST_F(DialogueCanvasTest, ALineWithChoicesWaitsForOneAndAnUnknownNextGoesOnWithTheScript)
{
    Play("ask");
    TapBox();
    EXPECT_TRUE(Screen()->IsTyping()) << "presses do nothing on a line with choices";
    StepSeconds(1);
    EXPECT_THAT(ChoiceTexts(), ElementsAre("左边", "右边", "回头"));
    EXPECT_FALSE(ContinueShown());

    Choose(0);
    EXPECT_EQ(Dialogues().GetFlag("asked"), 1) << "the line's actions run first";
    EXPECT_EQ(Shown(), "走吧。") << "a next dialogue that nobody knows falls back to the next line";
    EXPECT_THAT(ChoiceTexts(), ElementsAre()) << "the choices are cleared";

    Play("ask");
    StepSeconds(1);
    // The second choice has a known next id, so the screen changes to the side script, whose end
    // then runs the callback given to this second Play.
    Choose(1);
    EXPECT_EQ(Shown(), "岔路上的话。");
    TapBox();
    EXPECT_EQ(completions, 1) << "the replaced script's callback never runs; the second's ends the script it led to";
}

// Escape ends the script on its first line. The callback must still run, or whoever waits for the
// dialogue would wait forever, but the flag stays 0 because the player never moved past the line.
TEST_F(DialogueCanvasTest, ClosingFromOutsideEndsTheDialogueWithItsCallbackOnceAndRunsNoFurtherActions)
{
    Play("talk");
    Settle();
    PressEscape();
    StepSeconds(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Screen()->IsOpen());
    EXPECT_EQ(Screen()->CurrentConfig(), nullptr);
    EXPECT_EQ(Dialogues().GetFlag("first_line"), 0);
    PressEscape();
    EXPECT_EQ(completions, 1);
}

TEST_F(DialogueCanvasTest, AScreenThatOpensWhileADialoguePlaysStaysUnderItUntilItEnds)
{
    // As the loot of the battle that completed a quest opens over the quest's dialogue.
    Play("typed");
    Settle();
    const Ref<FixturePanel> loot = Open<FixturePanel>(CanvasType::FullPanel);
    Settle();
    EXPECT_GT(Screen()->GetCanvas()->SortingOrder(), loot->GetCanvas()->SortingOrder());
    // Two settles are 0.8 s, longer than the 0.45 s of typing, so a single tap is enough to end
    // the script.
    TapBox();
    EXPECT_EQ(completions, 1) << "the tap on the box reaches the dialogue, not the screen under it";

    Play("typed");
    Settle();
    // Once the dialogue has closed, a panel opened later has to get the higher sorting order.
    Screen()->Close(false);
    loot->Close(false);
    const Ref<FixturePanel> next = Open<FixturePanel>(CanvasType::FullPanel);
    EXPECT_LT(Screen()->GetCanvas()->SortingOrder(), next->GetCanvas()->SortingOrder())
        << "an ended dialogue keeps no place over later screens";
}

TEST_F(DialogueCanvasTest, AnEmptyScriptEndsAtOnceAndACallbackMayStartTheNext)
{
    // A script without lines has nothing to click, so it ends by itself. Its callback starts
    // another script while the first is still ending, and that start must not be undone by the
    // closing. The second script has no callback, so the count stays at 1.
    DialogueCanvas::Show(std::make_shared<DialogueRuntime>(DialogueRuntime{.dialogueId = "blank"}),
                         Action::Unowned([this] {
                             ++completions;
                             DialogueCanvas::Show(Dialogues().GetConfig("typed"), nullptr);
                         }));
    Step();
    EXPECT_EQ(completions, 1);
    Settle();
    EXPECT_EQ(Shown(), "狼。");
    EXPECT_TRUE(Screen()->IsOpen()) << "the next dialogue plays on the screen that the first one closed";
}

TEST_F(DialogueCanvasTest, TheGuidesWordsAreTypedOutWholeInTheSameBoxAndADialogueAfterThemPlaysAsUsual)
{
    // The speaker and the target are both empty, so this shows the guide's words alone, without a
    // button or building to point at.
    DialogueCanvas::ShowWithHighlightArea("点哪里都行。", "", HighlightTargetType::UI, "", {200, 280}, nullptr);
    Step();
    StepSeconds(1);
    EXPECT_EQ(Shown(), "点哪里都行。");
    EXPECT_EQ(Speaker(), "老狼") << "the guide's speaker when none is given";

    Play("typed");
    EXPECT_FALSE(Screen()->IsHighlightMode());
    StepSeconds(1);
    EXPECT_EQ(Shown(), "狼。");
}

/// The story's own table, on the real screen.
class DialogueContentTest : public DialogueFixture {};

TEST_F(DialogueContentTest, EveryLineOfTheStoryFitsInTheBox)
{
    DialogueSystem::AutoCreate();
    Step();
    const std::optional<std::string> table = Resources::LoadText(DialogueSystem::ConfigPath);
    ASSERT_TRUE(table);
    const auto dialogues = DialogueSystem::ParseTable(*table);
    ASSERT_FALSE(dialogues.empty());
    // Any script will do: it is shown just to open the screen, so that the text label has its real
    // size when its height is read.
    DialogueCanvas::Show(dialogues.begin()->second, nullptr);
    Settle();
    const Ref<Label> content = Screen()->contentText;
    const float room = content->GetRectTransform()->Height();
    for (const auto& [id, runtime] : dialogues)
        for (const DialogueLine& line : runtime->lines) {
            // Sets the label directly, without the typewriter, so that every line can be measured
            // at once and without waiting.
            content->SetText(line.text);
            EXPECT_LE(content->PreferredHeight(), room) << id << ": " << line.text;
        }
}

} // namespace
} // namespace ringpath::game
