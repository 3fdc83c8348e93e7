/*
 * Checks a timer that compares a clock with the time of its last flush. The fixture notes the game
 * time at the start, and StepTo moves the clock to a moment counted from there, so the times in a
 * test read as one timeline. The tests follow that timeline through flushing, pausing, setting the
 * time left, catching up on missed intervals and running on real time.
 */
#include "framework/timing/Countdown.h"

#include "engine/core/Math.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

class CountdownTest : public EngineTest {
protected:
    // A quarter is exact in binary, which matters because the tests stop right on a timer's end,
    // where it already counts as over.
    static constexpr float step = 0.25f;

    /// Game time since the test began.
    float Elapsed() const { return Time::Now() - start; }
    // Takes a moment, not a duration: from 1, StepTo(1.75f) makes three steps. The moment must lie
    // ahead and on a multiple of step, since the count is rounded to whole steps.
    void StepTo(float time) { Step(RoundToInt((time - Elapsed()) / step), step); }

    void SetUp() override
    {
        EngineTest::SetUp();
        start = Time::Now();
    }

    float start = 0;
};

TEST_F(CountdownTest, ANewTimerIsOverAndAFlushedOneRunsItsInterval)
{
    Countdown timer(2);
    EXPECT_TRUE(timer.isCountdownOver());
    EXPECT_EQ(std::tuple(timer.timeLeft(), timer.timeLeftRatio(), timer.timeRatio()), std::tuple(0, 0, 1));

    timer.Flush();
    StepTo(1);
    EXPECT_FLOAT_EQ(timer.timeLeftRatio(), 0.5f);
    StepTo(1.75f);
    EXPECT_FALSE(timer.IfCountdownOverThenFlush());
    StepTo(2);
    EXPECT_TRUE(timer.IfCountdownOverThenFlush());
    EXPECT_FLOAT_EQ(timer.timeLeft(), 2);
    // With an interval of 0 there is nothing to divide by, and the ratio left is fixed at 1.
    EXPECT_EQ(Countdown(0).timeLeftRatio(), 1);
}

TEST_F(CountdownTest, PausedTimeDoesNotCount)
{
    Countdown timer(2);
    timer.Flush();
    StepTo(1);
    timer.Pause();
    // A second Pause must not move the moment at which the first one stopped the clock.
    timer.Pause();
    StepTo(5);
    EXPECT_FLOAT_EQ(timer.time(), 1);
    timer.Resume();
    // The four seconds from 1 to 5 are left out, so 5.5 counts as 1.5 and the timer ends at 6
    // instead of 2.
    StepTo(5.5f);
    EXPECT_FLOAT_EQ(timer.time(), 1.5f);
    EXPECT_FALSE(timer.isCountdownOver());
    StepTo(6);
    EXPECT_TRUE(timer.isCountdownOver());

    timer.Pause();
    // A flush during a pause restarts the timer without ending the pause: the second up to 7 does
    // not count either.
    timer.Flush();
    StepTo(7);
    timer.Resume();
    EXPECT_EQ(timer.time(), 0);
}

TEST_F(CountdownTest, SettingTheTimeLeftAndEndingAtOnce)
{
    Countdown timer(4);
    StepTo(1);
    timer.SetTimeLeft(1);
    EXPECT_FLOAT_EQ(timer.timeLeft(), 1);
    StepTo(1.75f);
    EXPECT_FALSE(timer.isCountdownOver());
    StepTo(2);
    EXPECT_TRUE(timer.isCountdownOver());
    timer.Flush();
    timer.CountDownOverRightNow();
    EXPECT_TRUE(timer.isCountdownOver());
    // A negative jump takes elapsed time away, so a timer that was over runs again.
    timer.TimeJump(-10);
    EXPECT_FALSE(timer.isCountdownOver());
}

TEST_F(CountdownTest, IntervalModeCatchesUpOneIntervalAtATime)
{
    Countdown timer(1, Time::Now(), false);
    StepTo(3.5f);
    // Each call moves the last flush on by one interval, not up to now: 3.5 seconds yield restarts
    // at 1, 2 and 3, and the half second left over is not enough for a fourth.
    for (float restart : {1, 2, 3}) {
        EXPECT_TRUE(timer.IfCountdownOverThenFlushWithIntervalMode());
        EXPECT_FLOAT_EQ(timer.lastFlushTime() - start, restart);
    }
    EXPECT_FALSE(timer.IfCountdownOverThenFlushWithIntervalMode());

    Countdown fresh(1);
    // A timer never flushed is over once, with no backlog of intervals to work through.
    EXPECT_TRUE(fresh.IfCountdownOverThenFlushWithIntervalMode());
    EXPECT_FALSE(fresh.IfCountdownOverThenFlushWithIntervalMode());
}

TEST_F(CountdownTest, OnlyRealTimeRunsWhileTheGameIsPaused)
{
    Time::SetScale(0);
    Step();
    Countdown game(1), real(1, true);
    game.Flush();
    real.Flush();
    Step(8, step);
    EXPECT_EQ(game.time(), 0);
    EXPECT_TRUE(real.isCountdownOver());
    // Stays usable as a divisor during a pause: it gives the frame's real step where the game's
    // own would be 0.
    EXPECT_EQ(TimeMode::NotZeroDeltaTime(), step);
    EXPECT_EQ(TimeMode(TimeMode::UpdateMode::UnscaledTime).TimeScale(), 1);
}

} // namespace
} // namespace ringpath
