/*
 * Checks a scheduler of nodes that wait out a delay, report progress over a length of time and
 * finish with an after action. Nodes are added through static functions, and the actions built by
 * Note write to the probe's list, which the tests compare after stepping the clock. The cases
 * cover which clock a node follows, passes that add nodes or throw, nodes that belong to a scene
 * or a team, and removal with or without the final calls.
 */
#include "framework/timing/UpdateEx.h"

#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using Update = UpdateEx::UpdateType;
using Clock = UpdateEx::TimeType;
using Instance = UpdateEx::InstanceType;

/// Owns the actions, and writes down when they ran.
class Probe : public Object {
public:
    Action Note(std::string name)
    {
        // The probe is named as the action's owner, apart from the this that the lambda captures
        // to reach the list.
        return {this, [this, name] { calls.push_back(name); }};
    }

    std::vector<std::string> calls;
};

class UpdateExTest : public EngineTest {
protected:
    static constexpr float step = 0.25f;

    void SetUp() override
    {
        EngineTest::SetUp();
        AddContent("Scenes/Empty.yaml", "children: []");
        probe.emplace();
    }

    // Optional so that SetUp can build it after EngineTest::SetUp has run, not along with the
    // fixture.
    std::optional<Probe> probe;
};

TEST_F(UpdateExTest, ANodeRunsItsProgressFromItsStartAndEndsOnce)
{
    const float start = Time::Now();
    std::vector<std::pair<float, float>> progress;
    UpdateEx::Node node;
    node.delay = 2;
    node.timeLength = 4;
    node.beforeAction = probe->Note("before");
    node.updateAction = {&*probe, [&](float ratio) { progress.emplace_back(Time::Now() - start, ratio); }};
    node.afterAction = probe->Note("after");
    const auto scheduled = UpdateEx::Add(node);
    EXPECT_EQ(node.GetUpdateNode(), scheduled);

    Step(7, step);
    EXPECT_TRUE(progress.empty());
    Step(1, step);
    EXPECT_THAT(probe->calls, testing::ElementsAre("before"));
    Step(20, step);
    EXPECT_THAT(probe->calls, testing::ElementsAre("before", "after"));
    // One call per step from 2 to 6 with both ends included: 4 / 0.25 + 1 = 17. Unlike the delay
    // in AnimationTools, this one is over exactly on its time, so the first ratio is 0.
    ASSERT_EQ(progress.size(), 17u);
    for (const auto& [time, ratio] : progress)
        EXPECT_NEAR(ratio, (time - 2) / 4, 1e-4f) << time;
    EXPECT_FLOAT_EQ(progress.back().second, 1);
    // The caller's handle outlives the run, but the action it held has been let go.
    EXPECT_FALSE(scheduled->afterAction);
}

TEST_F(UpdateExTest, ADelayFollowsTheGameSpeedAndWaitsWhileItIsPaused)
{
    Time::SetScale(0);
    Step();
    UpdateEx::DelayRun(1, probe->Note("paused"));
    Step(20, step);
    EXPECT_TRUE(probe->calls.empty());

    Time::SetScale(2);
    Step();
    // At scale 2 a step of 0.25 is worth 0.5 of game time, so the delay of 1 takes two steps.
    Step(1, step);
    EXPECT_TRUE(probe->calls.empty());
    Step(1, step);
    EXPECT_THAT(probe->calls, testing::ElementsAre("paused"));
}

TEST_F(UpdateExTest, TheNextFrameIsNeverThePassUnderWay)
{
    UpdateEx::DelayRun(0, {&*probe, [this] {
                               probe->calls.push_back("first");
                               UpdateEx::NextFrameRun(probe->Note("next"));
                           }});
    // The node added from inside this pass must wait, or both names would be listed already.
    Step();
    EXPECT_THAT(probe->calls, testing::ElementsAre("first"));
    Step();
    EXPECT_THAT(probe->calls, testing::ElementsAre("first", "next"));
}

TEST_F(UpdateExTest, AFailingActionIsLoggedAndTheNodeRunsOn)
{
    UpdateEx::Node node;
    node.timeLength = 2 * step;
    node.updateAction = {&*probe, [](float) { throw Error("no progress"); }};
    node.afterAction = probe->Note("after");
    UpdateEx::Add(node);
    Step(3, step);
    // A length of 0.5 gets two passes, at ratios 0.5 and 1, and each one throws. The end still
    // comes, and the third step finds nothing left to run.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_THAT(probe->calls, testing::ElementsAre("after"));
}

TEST_F(UpdateExTest, TheScenesNodesEndWithItButTheKeptOnesRunOn)
{
    UpdateEx::DelayRun(1, probe->Note("scene"));
    const auto kept =
        UpdateEx::DelayRun(1, probe->Note("kept"), Update::Default, Clock::Unscaled, Instance::DontDestroy);
    Step();
    UpdateEx::RemoveNode(kept, true, false);
    Scenes::Load("Empty");
    // Two seconds would be enough for the scene's delay of 1, so its missing name shows that the
    // node went with the scene.
    Step(8, step);
    EXPECT_THAT(probe->calls, testing::ElementsAre("kept"));
}

TEST_F(UpdateExTest, ANewScenesFirstDelayCountsFromItsOwnAdd)
{
    UpdateEx::NextFrameRun(probe->Note("old scene"));
    Step(4, step);
    Scenes::Load("Empty");
    // Two seconds pass in the new scene with nothing scheduled. They must not count towards the
    // delay added next, which would otherwise end on its first step.
    Step(8, step);
    UpdateEx::DelayRun(1, probe->Note("new scene"));
    Step(3, step);
    EXPECT_THAT(probe->calls, testing::ElementsAre("old scene"));
    Step(1, step);
    EXPECT_THAT(probe->calls, testing::ElementsAre("old scene", "new scene"));
}

TEST_F(UpdateExTest, RemovingCallsWhatItIsAskedToAndOnlyForTheTeamNamed)
{
    UpdateEx::Node node;
    node.delay = 10;
    node.updateAction = {&*probe, [this](float ratio) { probe->calls.push_back("update " + ToText(ratio)); }};
    node.afterAction = probe->Note("wolves after");
    UpdateEx::Add(node, "wolves");
    UpdateEx::DelayRun(10, probe->Note("loner after"));
    const auto late = UpdateEx::DelayRun(10, probe->Note("late after"), Update::Late);

    // The flags ask for the after action and the update action, in that order. A removed node's
    // update is given ratio 1 as if it had finished, even though its delay has not passed.
    UpdateEx::RemoveTeamNodes("wolves", false, true);
    // The empty name means the nodes without a team, and reaches those of the late pass too.
    UpdateEx::RemoveTeamNodes("", true, false);
    EXPECT_THAT(probe->calls, testing::ElementsAre("update 1", "loner after", "late after"));
    // Already removed, so asking for both calls brings neither. The 12.5 seconds that follow show
    // that no node is left to end at 10.
    UpdateEx::RemoveNode(late, true, true);
    Step(50, step);
    EXPECT_EQ(probe->calls.size(), 3u);
}

} // namespace
} // namespace ringpath
