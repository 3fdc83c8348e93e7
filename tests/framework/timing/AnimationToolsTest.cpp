/*
 * Checks a scheduler of timed entries, which have a start, a length and optional callbacks for
 * progress, the end and the first call. Note and Progress build callbacks that append to two lists
 * in the fixture; a test schedules entries, moves the clock with Step and compares the lists, so
 * that the order and number of calls are checked along with their timing. SetUp takes the
 * scheduler from singleton() once the engine is up, and that instance lasts only as long as its
 * scene.
 */
#include "framework/timing/AnimationTools.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnimationToolsTest : public EngineTest {
protected:
    // Steps that never land on an entry's start or end, which count only once the clock is past them.
    static constexpr float step = 0.3f;

    void SetUp() override
    {
        EngineTest::SetUp();
        tools = AnimationTools::singleton();
    }

    Action Note(std::string name)
    {
        // The name is copied into the callback but the list is reached through this, so an entry
        // must not run once the fixture is gone.
        return Action::Unowned([this, name] { calls.push_back(name); });
    }

    Callback<void(float)> Progress()
    {
        return Callback<void(float)>::Unowned([this](float ratio) { progress.push_back(ratio); });
    }

    Ref<AnimationTools> tools;
    std::vector<std::string> calls;
    std::vector<float> progress;
};

TEST_F(AnimationToolsTest, AnEntryStartsAtOnceRisesAndEndsWithItsFirstCallProgressAndEnd)
{
    const auto entry = tools->AddUA(0, 2, Progress(), Note("end"), Note("first"));
    // The first progress, 0, comes from within AddUA itself, before any step.
    EXPECT_THAT(progress, ElementsAre(0));
    EXPECT_FLOAT_EQ(entry->startTime, Time::Now());

    Step(6, step);
    EXPECT_THAT(calls, ElementsAre("first"));
    ASSERT_EQ(progress.size(), 7u);
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_NEAR(progress[i], static_cast<float>(i) * step / 2, 1e-4f) << i;

    // Six steps reach 1.8, a ratio of 0.9. The seventh reaches 2.1, past the end at 2, and the
    // ratio is held at 1 instead of 1.05.
    Step(1, step);
    EXPECT_THAT(calls, ElementsAre("first", "end"));
    ASSERT_EQ(progress.size(), 8u);
    EXPECT_FLOAT_EQ(progress.back(), 1);
    Step(4, step);
    EXPECT_EQ(progress.size(), 8u);
    EXPECT_THAT(calls, ElementsAre("first", "end"));
}

TEST_F(AnimationToolsTest, AnEntryWithoutProgressCallsFirstWhenActiveAndNothingMoreUntilItsEnd)
{
    // Active from 0.5 to 1.6: the steps to 0.6 and 1.8 are the first past each bound, while 1.5 is
    // still inside.
    tools->AddUA(0.5f, 1.1f, nullptr, Note("end"), Note("first"));
    Step(1, step);
    EXPECT_THAT(calls, IsEmpty());
    Step(1, step);
    EXPECT_THAT(calls, ElementsAre("first"));
    Step(3, step);
    EXPECT_THAT(calls, ElementsAre("first"));
    Step(1, step);
    EXPECT_THAT(calls, ElementsAre("first", "end"));
}

TEST_F(AnimationToolsTest, ADelayEndsInThePassStrictlyAfterItAndGameTimeWaitsWhilePaused)
{
    tools->DelayRun(1, Note("delay"));
    Step(3, step);
    EXPECT_THAT(calls, IsEmpty());
    Step(1, step);
    EXPECT_THAT(calls, ElementsAre("delay"));

    Time::SetScale(0);
    Step();
    // The next-frame entry follows game time too, so at scale 0 only the unscaled one gets through
    // the 1.2 seconds stepped here.
    tools->NextFrameRun(Note("next"));
    tools->DelayRun(0.5f, Note("scaled"));
    tools->UnscaledDelayRun(0.5f, Note("unscaled"));
    Step(4, step);
    EXPECT_THAT(calls, ElementsAre("delay", "unscaled"));
    Time::SetScale(1);
    Step(4, step);
    EXPECT_THAT(calls, ElementsAre("delay", "unscaled", "next", "scaled"));
}

TEST_F(AnimationToolsTest, LateEntriesRunAfterThePerFrameWorkAndAreFound)
{
    // Added first, so that the order of adding cannot explain why it is called second.
    const auto late = tools->AddLateUA(0, 0, nullptr, Note("late"), nullptr);
    tools->AddUA(0, 0, nullptr, Note("update"), nullptr);
    EXPECT_TRUE(tools->ContainsLateUA(late));
    Step();
    EXPECT_THAT(calls, ElementsAre("update", "late"));
    EXPECT_FALSE(tools->ContainsLateUA(late));
}

TEST_F(AnimationToolsTest, AnEntryAddedDuringAPassStartsInALaterOneAndAFailingEndRunsOnce)
{
    tools->NextFrameRun(Action::Unowned([this] {
        calls.push_back("outer");
        const auto inner = std::make_shared<UpdateAnimation>();
        inner->firstCall = Note("inner");
        inner->timeLength = 1;
        tools->AddUpdateAnimation(inner);
        // Clocks stand still within a frame, so the inner entry waits for a later pass to become active.
    }));
    tools->DelayRun(0, Action::Unowned([] { throw Error("broken end"); }));
    Step();
    ExpectError("broken end");
    EXPECT_THAT(calls, ElementsAre("outer"));
    // The throwing entry is gone although its end never returned normally; if it were kept, this
    // pass would log a second error.
    Step();
    EXPECT_THAT(calls, ElementsAre("outer", "inner"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(AnimationToolsTest, TheInstanceEndsWithItsScene)
{
    AddContent("Scenes/Empty.yaml", "children: []");
    tools->DelayRun(1, Note("lost"));
    Scenes::Load("Empty");
    Step(8, step);
    EXPECT_THAT(calls, IsEmpty());
    // The Ref turns false with the old instance, so code that outlives a scene has to ask
    // singleton() again.
    EXPECT_FALSE(tools);
    EXPECT_TRUE(AnimationTools::singleton());
}

} // namespace
} // namespace ringpath
