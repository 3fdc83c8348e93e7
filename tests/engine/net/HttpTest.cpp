/*
 * Checks that HTTP requests fit into the frame loop: an awaiting task goes on while frames are
 * stepped, and waiting requests can be dropped at once. A real server on this machine answers, so
 * StepUntil keeps running frames until the reply has arrived.
 */
#include "engine/net/Http.h"

#include "engine/net/LoopbackServer.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct HttpTest : EngineTest {
    void StepUntil(const std::function<bool()>& condition)
    {
        // The deadline keeps a lost answer from hanging the test run; the short sleep gives the
        // network threads time between frames.
        for (const auto deadline = Clock::now() + 20s; !condition() && Clock::now() < deadline;) {
            std::this_thread::sleep_for(1ms);
            Step();
        }
        ASSERT_TRUE(condition());
    }

    LoopbackServer server;
};

TEST_F(HttpTest, TheAnswerResumesItsAwaiterOnTheMainThread)
{
    const TaskOf<std::string> redeem = RunTask([&]() -> TaskOf<std::string> {
        const auto mainThread = std::this_thread::get_id();
        const HttpResponse response = co_await Http::Post({.url = server.Url("/echo"), .body = "礼包"});
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        co_return response.body;
    });
    EXPECT_FALSE(redeem.IsDone());
    StepUntil([&] { return redeem.IsDone(); });
    EXPECT_EQ(redeem.Result(), "礼包");
}

TEST_F(HttpTest, CancellingAndQuittingDoNotWaitForASilentServer)
{
    // The timeout of 60 seconds lies well above the 20 allowed below, so a quit that sat out the
    // timeout would fail.
    const HttpRequest stalling{.url = server.Url("/stall"), .timeoutSeconds = 60};
    const TaskOf<HttpResponse> cancelled = Http::Post(stalling);
    const TaskOf<HttpResponse> abandoned = Http::Post(stalling);
    // Both requests must have reached the server, or the test would cancel work that had not
    // begun.
    StepUntil([&] { return server.RequestCount() == 2; });

    const auto start = Clock::now();
    cancelled.Cancel();
    Step();
    EXPECT_FALSE(abandoned.IsDone());
    Quit();
    EXPECT_LT(Clock::now() - start, 20s);
    EXPECT_TRUE(cancelled.WasCancelled() && abandoned.WasCancelled());
}

} // namespace
} // namespace ringpath
