/*
 * Checks how tutorial lessons and story dialogues share the dialogue screen. A lesson takes the
 * screen at once, whether a story dialogue is just closing or still running; the displaced one and
 * those started meanwhile wait until the lesson is over and the screen is free.
 */
#include "DialogueFixture.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

/// The dialogue screen while the real tutorial table runs its first lesson, whose dialogue step comes from this table.
class DialogueTutorialTest : public DialogueFixture {
protected:
    void SetUp() override
    {
        DialogueFixture::SetUp();
        // The lesson's text must be in this table before the tutorial system starts a lesson.
        // `story` carries its flag on the middle line, the one it gets interrupted on.
        UseTable("story,老狼,老狼,一,0,,,,,\n"
                 "story,老狼,老狼,二,0,,,SetFlag,second_seen,1\n"
                 "story,老狼,老狼,三,0,,,,,\n"
                 "tutorial_old_wolf,老狼,老狼,醒啦。,0,,,,,\n");
        TutorialSystem::AutoCreate();
        Step();
        ListenForEnds();
    }

    static TutorialSystem& Tutorial() { return *TutorialSystem::Instance(); }
};

TEST_F(DialogueTutorialTest, ALessonOpensTheScreenAtOnceEvenOverTheCloseOfTheDialogueBefore)
{
    Dialogues().StartDialogue("tutorial_old_wolf");
    Settle();
    TapBox();
    ASSERT_FALSE(Screen()->IsOpen()) << "the story dialogue closes with its animation";
    ASSERT_TRUE(Tutorial().TryStartTutorial(TutorialSystem::OldWolf));
    EXPECT_TRUE(Screen()->IsOpen()) << "open at once, so that the step counts as shown";
    // Long enough for the earlier closing animation to run out, which would hide the node if it
    // were not called off.
    StepSeconds(0.5f);
    EXPECT_TRUE(Screen()->GetNode()->IsActive()) << "the close that was under way does not hide it";
    EXPECT_EQ(Shown(), "醒啦。");
}

TEST_F(DialogueTutorialTest, AStoryDialogueThatALessonPushesOffWaitsAndResumesAtItsLine)
{
    Dialogues().StartDialogue("story");
    Settle();
    TapBox();
    ASSERT_EQ(Shown(), "二");
    ASSERT_TRUE(Tutorial().TryStartTutorial(TutorialSystem::OldWolf));
    Step();
    EXPECT_EQ(Shown(), "醒啦。");
    EXPECT_EQ(Dialogues().QueuedCount(), 1u);

    Dialogues().StartDialogue("story");
    // The displaced run and this new one both count, although they have the same id.
    EXPECT_EQ(Dialogues().QueuedCount(), 2u) << "nothing else plays while a lesson runs";
    // Ending the lesson is not enough: its text still holds the screen, so that is closed too,
    // without animation, before the queue can move.
    Tutorial().AbortTutorial();
    Screen()->Close(false);
    Settle();
    ASSERT_FALSE(Tutorial().IsInTutorial());
    EXPECT_EQ(Shown(), "二") << "the displaced dialogue comes first, at its line";
    // The action of a line runs when the line is left, not when it appears, so being pushed off 二
    // has not set the flag. The next tap leaves it and the one after ends the script.
    EXPECT_EQ(Dialogues().GetFlag("second_seen"), 0);
    TapBox();
    TapBox();
    EXPECT_EQ(Dialogues().GetFlag("second_seen"), 1);
    Settle();
    EXPECT_EQ(Shown(), "一") << "then the one that waited";
    EXPECT_THAT(ended, ElementsAre("story"));
}

} // namespace
} // namespace ringpath::game
