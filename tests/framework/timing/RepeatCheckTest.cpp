/*
 * Checks a record of when keys were last counted, which tells whether a key is a repeat. Check
 * only asks, while the call operator also records a key that is not a repeat; an optional interval
 * lets a key count again later.
 */
#include "framework/timing/RepeatCheck.h"

#include "support/EngineTest.h"

namespace ringpath {
namespace {

class RepeatCheckTest : public EngineTest {};

TEST_F(RepeatCheckTest, WithoutAnIntervalAKeyOnceSeenRepeatsUntilForgotten)
{
    RepeatCheck<int> hits;
    EXPECT_FALSE(hits.Check(1));
    EXPECT_FALSE(hits.Check(1));
    EXPECT_FALSE(hits(1));
    Step(100, 0.25f);
    EXPECT_TRUE(hits(1));
    hits.Remove(1);
    EXPECT_FALSE(hits(1));

    hits.Add(2);
    EXPECT_TRUE(hits(2));
    EXPECT_THROW(hits.Add(2), Error);
    // -1 stands for a key that was never recorded.
    EXPECT_EQ(hits.TimeOf(3), -1);
    hits.Clear();
    EXPECT_FALSE(hits.ContainsKey(2));
}

TEST_F(RepeatCheckTest, WithAnIntervalAKeyCountsAgainOnceItHasPassed)
{
    RepeatCheck<int> stiffness;
    stiffness.interval = 10;
    EXPECT_FALSE(stiffness(7));
    struct Case {
        int steps;
        bool isRepeat;
    };
    // Times 5, 10, 10.5, 20.5 and 20.75.
    for (auto [steps, isRepeat] : {Case{20, true}, {20, true}, {2, false}, {40, true}, {1, false}}) {
        Step(steps, 0.25f);
        // Check has to come first: the call after it may record the key, and would turn a later
        // answer into a repeat.
        EXPECT_EQ(stiffness.Check(7), isRepeat) << stiffness.TimeOf(7);
        EXPECT_EQ(stiffness(7), isRepeat) << stiffness.TimeOf(7);
    }
}

} // namespace
} // namespace ringpath
