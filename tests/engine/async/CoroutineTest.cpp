/*
 * Checks when coroutines resume, what ends them and where their errors go. Walker hosts many of
 * them, and its step counter shows how far they got, even after the component is destroyed. A
 * coroutine runs at once up to its first real wait; from then on the frames driven by Step resume
 * it, or a completion or semaphore does so directly. Routines end with their host, while a task
 * can outlast its component but not a change of scene, unless it or its awaiter is kept.
 */
#include "engine/async/AsyncSemaphore.h"
#include "engine/async/CoroutineRunner.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

#include <thread>

namespace ringpath {
namespace {

struct Walker : Component {
    // Counts before it waits, so steps is 1 as soon as the routine starts and grows by one with
    // each frame.
    Routine Pace()
    {
        while (true) {
            ++steps;
            co_await NextFrame();
        }
    }

    // Waits inside a second routine, so that ending the outer one must end the inner one too, or
    // the count would go on.
    Routine PaceThroughAnother() { co_await Pace(); }

    Routine Leave()
    {
        co_await NextFrame();
        // Destroying the host does not cut the code off here: it goes on to the next wait, which
        // is why steps reaches 1 but not 2.
        GetNode()->DestroyNow();
        ++steps;
        co_await NextFrame();
        ++steps;
    }

    // Reads steps after the wait, so the result is the value of that moment, even if the component
    // has been destroyed by then.
    TaskOf<int> StepsAfter(int frames)
    {
        co_await WaitFrames(frames);
        co_return steps;
    }

    Task Stumble()
    {
        co_await NextFrame();
        throw Error("stumbled");
    }

    // The task is taken by value, so the coroutine holds its own handle; a reference could dangle
    // once the caller has gone on.
    Task Follow(TaskOf<int> other) { steps = co_await other; }

    int steps = 0;
};

struct CoroutineTest : EngineTest {
    static Ref<Walker> NewWalker() { return Node::Create("walker")->Add<Walker>(); }
    static int Running() { return Store::Get<CoroutineRunner>().Count(); }
};

TEST_F(CoroutineTest, EachWaitFollowsItsOwnClock)
{
    std::vector<int> frames;
    const Task task = RunTask([&]() -> Task {
        const auto note = [&] { frames.push_back(Time::FrameCount()); };
        // A condition that already holds costs no frame, so the first note is frame 0.
        co_await WaitUntil([] { return true; });
        note();
        Time::SetScale(2);
        // At double speed a game second takes half a real one, which is 30 frames.
        co_await WaitSeconds(1);
        note();
        Time::SetScale(0);
        // Game time stands still now, and only the real clock can end this wait, another 30 frames
        // later.
        co_await WaitRealSeconds(0.5f);
        note();
        // Ends within the same frame, 60, whereas the wait after it ends in 61.
        co_await EndOfFrame();
        note();
        co_await NextFrame();
        note();
        // With game time stopped even a millisecond never passes, so the task is still open at the
        // end.
        co_await WaitSeconds(0.001f);
    });
    StepSeconds(3);
    EXPECT_THAT(frames, testing::ElementsAre(0, 30, 60, 60, 61));
    EXPECT_FALSE(task.IsDone());
}

TEST_F(CoroutineTest, ARoutineEndsWithItsHost)
{
    const std::function<void(Walker&, RoutineHandle)> endings[] = {
        [](Walker&, RoutineHandle routine) { routine.Stop(); },
        [](Walker& host, RoutineHandle) { host.StopAllRoutines(); },
        [](Walker& host, RoutineHandle) { host.DestroyComponentNow(); },
        [](Walker& host, RoutineHandle) {
            // Switching the node off ends the routine, and switching it on again must not bring it
            // back.
            host.GetNode()->SetActive(false);
            host.GetNode()->SetActive(true);
        },
    };
    for (const auto& end : endings) {
        // Held by a Pin, because steps is still read after one of the endings has destroyed the
        // component.
        const Pin<Walker> walker = NewWalker();
        const RoutineHandle routine = walker->StartRoutine(walker->PaceThroughAnother());
        EXPECT_EQ(walker->steps, 1);
        // Disabling the component does not stop its routine: two more frames take steps from 1 to
        // 3.
        walker->SetEnabled(false);
        Step(2);
        end(*walker, routine);
        Step(2);
        EXPECT_EQ(walker->steps, 3);
        EXPECT_FALSE(routine.IsRunning());
        EXPECT_EQ(Running(), 0);
    }

    const Pin<Walker> leaver = NewWalker();
    leaver->StartRoutine(leaver->Leave());
    Step(3);
    EXPECT_EQ(leaver->steps, 1) << "it runs on to its next wait";
}

TEST_F(CoroutineTest, ATaskRunsOnAfterItsComponentIsDestroyed)
{
    const Ref<Walker> walker = NewWalker();
    walker->steps = 7;
    const TaskOf<int> task = walker->StepsAfter(5);
    walker->GetNode()->DestroyNow();
    Step(5);
    EXPECT_EQ(task.Result(), 7);
    EXPECT_THROW(walker->GetNode(), MissingReference);
}

TEST_F(CoroutineTest, ATaskNeverOutlivesAPlainObjectThatItUses)
{
    struct Plain : Object {
        Task Count()
        {
            co_await NextFrame();
            ++count;
        }
        int count = 0;
    };
    struct Shared : std::enable_shared_from_this<Shared> {
        TaskOf<int> Read()
        {
            co_await NextFrame();
            co_return value;
        }
        int value = 4;
    };
    // The object dies with this statement, so the task has to end as cancelled and never touch
    // count.
    const Task ofPlain = std::make_unique<Plain>()->Count();
    // The last outside share is given up here too, yet the task still reads value one frame later,
    // so the object must live until then.
    const TaskOf<int> ofShared = std::make_shared<Shared>()->Read();
    Step();
    EXPECT_TRUE(ofPlain.WasCancelled());
    EXPECT_EQ(ofShared.Result(), 4);
}

TEST_F(CoroutineTest, AnErrorReachesTheAwaiterOrElseTheLog)
{
    const Ref<Walker> walker = NewWalker();
    const auto caught = RunTask([&]() -> TaskOf<std::string> {
        try {
            co_await walker->Stumble();
        } catch (const Error& error) {
            co_return error.what();
        }
        co_return "";
    });
    Step();
    EXPECT_EQ(caught.Result(), "stumbled");
    // An error that an awaiter has caught must not be logged as well.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    walker->Stumble();
    Step();
    ExpectError("Walker on walker: stumbled");

    // The condition starts in frame 2, where its first half is false and the empty Ref is left
    // alone. In frame 3 it goes on to the Ref, so the error arises during a step and not in this
    // call.
    RunTask([]() -> Task { co_await WaitUntil([] { return Time::FrameCount() > 2 && Ref<Node>()->IsActive(); }); });
    Step();
    ExpectError("the Node was never set");
}

TEST_F(CoroutineTest, ASceneChangeCancelsTasksUnlessTheyOrTheirAwaiterAreKept)
{
    AddContent("Scenes/Empty.yaml", "children: []");
    const Ref<Walker> kept = NewWalker();
    kept->GetNode()->KeepAcrossScenes();
    const Ref<Walker> local = NewWalker();
    // Tells the result of local's tasks from that of kept's, whose steps are 0.
    local->steps = 9;

    const auto ofScene = local->StepsAfter(3);
    const auto ofKept = kept->StepsAfter(3);
    const auto marked = local->StepsAfter(3).KeepAcrossScenes();
    // Although its own component is kept, this task falls with the scene because local awaits it.
    const auto lentToScene = kept->StepsAfter(3);
    local->Follow(lentToScene);
    // The other way round: kept awaits local's task, which therefore survives the change and
    // delivers 9.
    kept->Follow(local->StepsAfter(3));

    Scenes::Load("Empty");
    Step(3);
    EXPECT_TRUE(ofScene.WasCancelled());
    EXPECT_TRUE(lentToScene.WasCancelled());
    EXPECT_TRUE(ofKept.HasSucceeded());
    EXPECT_TRUE(marked.HasSucceeded());
    EXPECT_EQ(kept->steps, 9);
    EXPECT_EQ(Running(), 0);
}

TEST_F(CoroutineTest, ACompletionResumesItsAwaitersAtOnceAndOnlyOnce)
{
    const Ref<Walker> walker = NewWalker();
    const CompletionSource<int> source;
    walker->Follow(source.GetTask());
    source.SetResult(3);
    source.SetResult(4);
    // No step lies between, so SetResult has resumed the follower before returning; the second
    // result changes nothing.
    EXPECT_EQ(walker->steps, 3);
    EXPECT_EQ(source.GetTask().Result(), 3);

    const CompletionSource<int> abandoned;
    const Task follower = walker->Follow(abandoned.GetTask());
    abandoned.Cancel();
    EXPECT_TRUE(follower.WasCancelled());

    walker->Follow(CompletionSource<int>().GetTask()); // Never finishes, and must not leak.
}

TEST_F(CoroutineTest, ASemaphoreAdmitsInTheOrderAskedAndSkipsWhoGaveUp)
{
    AsyncSemaphore guard(1, 1);
    std::string order;
    const auto enter = [&](char who) {
        // The letter is copied because the coroutine outlives the call to enter, while guard and
        // order last until the test ends.
        return RunTask([&guard, &order, who]() -> Task {
            co_await guard.Acquire();
            order += who;
            co_await NextFrame();
            order += static_cast<char>(std::toupper(who));
            guard.Release();
        });
    };
    const Task a = enter('a');
    const Task b = enter('b');
    const Task quitter = guard.Acquire();
    const Task c = enter('c');
    EXPECT_EQ(order, "a");
    EXPECT_EQ(guard.Waiting(), 3);
    quitter.Cancel();
    // In each step the holder writes its capital and releases, which lets the next one in within
    // the same frame: "aAb" after the first step, "aAbBc" after the second.
    Step(3);
    EXPECT_EQ(order, "aAbBcC");
    EXPECT_TRUE(a.HasSucceeded() && b.HasSucceeded() && c.HasSucceeded());
    EXPECT_EQ(guard.Free(), 1);
    // The only place is already free, so there is nothing to give back.
    EXPECT_THROW(guard.Release(), Error);
    EXPECT_THROW(AsyncSemaphore(2, 1), Error);
}

TEST_F(CoroutineTest, TheMainThreadQueueAlsoRunsWhatIsPostedMeanwhile)
{
    std::string order;
    const auto queue = MainThreadQueue::Get();
    // The thread is joined before the step, so both jobs are queued by the time the main thread
    // runs them.
    std::thread([&] {
        queue->Post([&] {
            // Posted while the queue is running, this job comes after the one that adds b but
            // still within the same step. The error thrown next must stop neither.
            queue->Post([&] { order += 'c'; });
            throw Error("posted");
        });
        queue->Post([&] { order += 'b'; });
    }).join();
    Step();
    EXPECT_EQ(order, "bc");
    ExpectError("posted");
}

} // namespace
} // namespace ringpath
