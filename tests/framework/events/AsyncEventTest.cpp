/*
 * Drives AsyncEvent with handlers that append to one list of strings, so the order of events is
 * checked by comparing that list. An invocation awaits its handlers one after another and raises
 * OnComplete last; handlers that wait for a frame move on only when the test calls Step. The tests
 * cover registration, failing handlers and a handler list that changes while it is being run.
 */
#include "framework/events/AsyncEvent.h"

#include "engine/async/Wait.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

/// Handlers that write down when they start and end.
class Walker : public Object {
public:
    explicit Walker(std::vector<std::string>& calls, std::string name = "walker") : calls(calls), name(std::move(name))
    {}

    Task Quick(int tile)
    {
        calls.push_back(name + " " + std::to_string(tile));
        co_return;
    }
    Task Slow(int tile)
    {
        calls.push_back(name + " starts " + std::to_string(tile));
        co_await NextFrame();
        calls.push_back(name + " ends " + std::to_string(tile));
    }
    // Without a co_await or co_return this is no coroutine, so the exception leaves the call
    // itself; in FailsLater it is stored in the returned task. The event has to catch both.
    Task FailsAtOnce(int) { throw Error("tripped"); }
    Task FailsLater(int)
    {
        co_await NextFrame();
        throw Error("fell");
    }
    Task LeavesDuring(int tile)
    {
        calls.push_back(name + " leaves " + std::to_string(tile));
        // A handler built afresh from the same object and method equals the registered one, so no
        // handle has to be kept.
        event->Unregister({this, &Walker::LeavesDuring});
        co_return;
    }

    // LeavesDuring dereferences this, so a test must set it before invoking that handler.
    AsyncEvent<int>* event = nullptr;

private:
    std::vector<std::string>& calls;
    std::string name;
};

class AsyncEventTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        walker.emplace(calls);
        event.OnComplete().Add(&*walker, [this](int tile) { calls.push_back("complete " + std::to_string(tile)); });
    }

    // Declared before walker, which holds a reference to it, and therefore destroyed after it.
    std::vector<std::string> calls;
    std::optional<Walker> walker;
    AsyncEvent<int> event;
};

TEST_F(AsyncEventTest, WithoutHandlersItCompletesAtOnce)
{
    // No Step is needed: the task has already finished when Invoke returns.
    EXPECT_TRUE(event.Invoke(4).HasSucceeded());
    EXPECT_THAT(calls, testing::ElementsAre("complete 4"));
}

TEST_F(AsyncEventTest, AHandlerIsRegisteredOnceUnlessDuplicatesAreAllowed)
{
    event.EnableDebugLog = true;
    // Null handlers are ignored in both calls, without even a log line.
    event.Register(nullptr);
    event.Unregister(nullptr);
    EXPECT_FALSE(WasLogged("[AsyncEvent<int>]"));

    event.Register({&*walker, &Walker::Quick});
    // Dropped as a repeat, so the count stays 1 until AllowDuplicate is set.
    event.Register({&*walker, &Walker::Quick});
    EXPECT_EQ(event.Count(), 1);
    event.AllowDuplicate = true;
    event.Register({&*walker, &Walker::Quick});
    event.Invoke(1);
    EXPECT_THAT(calls, testing::ElementsAre("walker 1", "walker 1", "complete 1"));
    // Removes one of the two equal entries, not both.
    event.Unregister({&*walker, &Walker::Quick});
    EXPECT_EQ(event.Count(), 1);
    EXPECT_TRUE(WasLogged("[AsyncEvent<int>] 注册 handler: "));
    EXPECT_TRUE(WasLogged("[AsyncEvent<int>] 注销 handler: "));
    event.Clear();
    EXPECT_TRUE(WasLogged("[AsyncEvent<int>] 所有 handler 已清空"));
}

TEST_F(AsyncEventTest, EachHandlerIsAwaitedBeforeTheNextStarts)
{
    Walker second(calls, "second"), third(calls, "third");
    event.Register({&*walker, &Walker::Slow});
    event.Register({&second, &Walker::Slow});
    event.Register({&third, &Walker::Slow});
    for (int tile : {1, 2}) {
        calls.clear();
        const Task invocation = event.Invoke(tile);
        // The first handler starts inside Invoke. Each frame then ends one handler and starts the
        // next, so after two frames the third is still waiting, and one more frame finishes it and
        // the event.
        Step(2);
        EXPECT_FALSE(invocation.IsDone());
        Step();
        EXPECT_TRUE(invocation.HasSucceeded());
        const std::string t = std::to_string(tile);
        EXPECT_THAT(calls,
                    testing::ElementsAre("walker starts " + t, "walker ends " + t, "second starts " + t,
                                         "second ends " + t, "third starts " + t, "third ends " + t, "complete " + t));
    }
}

TEST_F(AsyncEventTest, AFailingHandlerIsLoggedAndTheNextOneRuns)
{
    event.Register({&*walker, &Walker::FailsAtOnce});
    event.Register({&*walker, &Walker::FailsLater});
    event.Register({&*walker, &Walker::Quick});
    const Task invocation = event.Invoke(3);
    // The first failure is logged during Invoke, the second after a frame has passed. Neither
    // stops the handlers behind it or makes the invocation fail.
    ExpectError("[AsyncEvent<int>] 异步事件执行异常: tripped");
    Step(2);
    ExpectError("[AsyncEvent<int>] 异步事件执行异常: fell");
    EXPECT_TRUE(invocation.HasSucceeded());
    EXPECT_THAT(calls, testing::ElementsAre("walker 3", "complete 3"));
}

TEST_F(AsyncEventTest, AChangeDuringAnInvocationEndsIt)
{
    walker->event = &event;
    event.Register({&*walker, &Walker::LeavesDuring});
    event.Register({&*walker, &Walker::Quick});
    const Task invocation = event.Invoke(5);
    // Unlike a handler's own exception, a changed handler list fails the whole invocation: Quick
    // and the completion callback do not run, and the error comes out of Result.
    EXPECT_TRUE(invocation.HasFailed());
    EXPECT_THROW(invocation.Result(), Error);
    EXPECT_THAT(calls, testing::ElementsAre("walker leaves 5"));
}

TEST_F(AsyncEventTest, WithoutAnArgumentItIsTheSame)
{
    AsyncEvent<> bare;
    // Quick needs a tile, so the lambda supplies 0 and passes its task on to the event.
    bare.Register(Callback<Task()>(&*walker, [this]() -> Task { return walker->Quick(0); }));
    bool completed = false;
    bare.OnComplete().Add(&*walker, [&] { completed = true; });
    EXPECT_TRUE(bare.Invoke().HasSucceeded());
    EXPECT_TRUE(completed);
    EXPECT_THAT(calls, testing::ElementsAre("walker 0"));
}

} // namespace
} // namespace ringpath
