/*
 * Tests the test fixture itself, by driving its set-up, steps and tear-down by hand.
 */
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

#include <gtest/gtest-spi.h>

namespace ringpath {
namespace {

/// The fixture as a test would use it, run by hand so that its own failures can be watched.
struct Fixture : EngineTest {
    void TestBody() override {}
    using EngineTest::ExpectError;
    using EngineTest::SetUp;
    using EngineTest::Step;
    using EngineTest::StepSeconds;
    using EngineTest::TearDown;
};

TEST(EngineFixtureTest, AnErrorThatTheTestDidNotTakeFailsIt)
{
    // TearDown reports the untaken error as a test failure. The macro catches it, and passes only
    // if there is exactly one and it contains this text.
    EXPECT_NONFATAL_FAILURE(
        {
            Fixture fixture;
            fixture.SetUp();
            Log::Error("nobody expected this");
            fixture.TearDown();
        },
        "errors were logged that the test did not expect");

    Fixture fixture;
    fixture.SetUp();
    Log::Warning("a warning is no failure");
    Log::Error("expected");
    fixture.ExpectError("expected");
    fixture.TearDown();
}

TEST(EngineFixtureTest, StepsFramesOrSecondsOnAFixedStep)
{
    Fixture fixture;
    fixture.SetUp();
    fixture.Step(3);
    EXPECT_EQ(Time::FrameCount(), 3);
    fixture.StepSeconds(0.5f);
    // Half a second at 60 frames a second is 30 frames, on top of the 3 before.
    EXPECT_EQ(Time::FrameCount(), 33);
    EXPECT_FLOAT_EQ(Time::Now(), 33.0f / 60);
    fixture.TearDown();
}

} // namespace
} // namespace ringpath
