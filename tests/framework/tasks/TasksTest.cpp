/*
 * Checks delays, a queued worker and a shared coroutine host by stepping frames with a fixed
 * length. Since time moves only through Step, each check can name the frame on which something is
 * due. The worker runs an action as soon as it is free and then pauses, even when the action
 * threw. The shared host lasts as long as its scene.
 */
#include "engine/async/Wait.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "framework/tasks/CoroutineTaskWorker.h"
#include "framework/tasks/StartCoroutineSimple.h"
#include "framework/timing/TaskTool.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

class TasksTest : public EngineTest {
protected:
    // A quarter second is exact in binary, so repeated steps add up to 0.5 or 1 without rounding.
    static constexpr float step = 0.25f;

    void SetUp() override
    {
        EngineTest::SetUp();
        owner.emplace();
    }

    Action Note(std::string call)
    {
        return {&*owner, [this, call] { calls.push_back(call); }};
    }

    std::optional<Object> owner;
    std::vector<std::string> calls;
};

TEST_F(TasksTest, DelaysCountFramesOrGameSeconds)
{
    // A delay of zero is done at once, without waiting for a frame.
    EXPECT_TRUE(TaskTool::DelayFrame(0).IsDone());
    EXPECT_TRUE(TaskTool::DelayTime(0).IsDone());
    const Task frames = TaskTool::DelayFrame(2);
    Step();
    EXPECT_FALSE(frames.IsDone());
    Step();
    EXPECT_TRUE(frames.IsDone());

    Time::SetScale(0);
    Step();
    const Task seconds = TaskTool::DelayTime(1);
    // Eight steps make two unscaled seconds, but with scale 0 no game time passes, so the
    // one-second delay does not move.
    Step(8, step);
    EXPECT_FALSE(seconds.IsDone());
    Time::SetScale(1);
    // Four steps make up the second; the fifth leaves one to spare.
    Step(5, step);
    EXPECT_TRUE(seconds.IsDone());
}

TEST_F(TasksTest, AWorkerRunsOneActionAtATimeWithAPauseAfterEach)
{
    const Ref<CoroutineTaskWorker> worker = CoroutineTaskWorker::Initialize(0.5f, false);
    worker->EnqueueTask(Note("first"));
    // The throwing action is logged and does not stop the queue, but the usual pause follows it.
    worker->EnqueueTask({&*owner, [] { throw Error("dropped"); }});
    worker->EnqueueTask(Note("third"));
    // The first action runs inside EnqueueTask, before any step, as the worker was idle.
    EXPECT_THAT(calls, testing::ElementsAre("first"));
    Step(2, step);
    ExpectError("任务执行失败: dropped");
    // One step is half of the 0.5 second pause after the failed action, so the third has to wait
    // for the next step.
    Step(1, step);
    EXPECT_THAT(calls, testing::ElementsAre("first"));
    Step(1, step);
    EXPECT_THAT(calls, testing::ElementsAre("first", "third"));
    // The queue is empty now, but the worker counts as running until the pause after the last
    // action is over.
    EXPECT_TRUE(worker->IsRunning());
    Step(2, step);
    EXPECT_FALSE(worker->IsRunning());
    EXPECT_THROW(worker->EnqueueTask(nullptr), Error);
}

TEST_F(TasksTest, AStoppedWorkerDropsWhatWaitsAndStartsAgainWithTheNext)
{
    const Ref<CoroutineTaskWorker> worker = CoroutineTaskWorker::Initialize(0.5f, false);
    worker->EnqueueTask(Note("first"));
    worker->EnqueueTask(Note("dropped"));
    // Stopped during the pause after "first", so "dropped" is still waiting and gets discarded.
    worker->StopAllTasks();
    // Two seconds are well past the pause, so a surviving action would have run by now.
    Step(8, step);
    worker->EnqueueTask(Note("again"));
    EXPECT_THAT(calls, testing::ElementsAre("first", "again"));
}

TEST_F(TasksTest, TheSharedHostEndsWithItsScene)
{
    AddContent("Scenes/Empty.yaml", "children: []");
    const Ref<StartCoroutineSimple> first = StartCoroutineSimple::singleton();
    EXPECT_EQ(StartCoroutineSimple::singleton(), first);
    int ticks = 0;
    // The pointer is passed as an argument because the coroutine keeps its parameters, while
    // captures would live in the temporary lambda, which is gone after this statement.
    const RoutineHandle routine = StartCoroutineSimple::Run([](int* count) -> Routine {
        while (true) {
            ++*count;
            co_await NextFrame();
        }
    }(&ticks));
    Step(2);
    // The routine counts once when started and once on each of the two steps.
    EXPECT_EQ(ticks, 3);

    Scenes::Load("Empty");
    Step(2);
    EXPECT_FALSE(routine.IsRunning());
    // Asking again after the scene change makes a new host; a handle kept from before must not be
    // reused.
    EXPECT_NE(StartCoroutineSimple::singleton(), first);
    EXPECT_TRUE(StartCoroutineSimple::singleton());
}

} // namespace
} // namespace ringpath
