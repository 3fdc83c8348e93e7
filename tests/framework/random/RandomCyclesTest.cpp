/*
 * Checks random pickers by replaying them: a twin Random built from the same seed performs the
 * same shuffles or draws, so the expected values are computed rather than written down. Where no
 * seed can be given, as with IgnoreRandom, the tests check properties over many draws instead. The
 * configuration named "test" is static state that moves on with each draw, so its offset is read
 * just before the draws that depend on it. The seed tests hash the expected key text themselves
 * and compare the result.
 */
#include "engine/core/Text.h"
#include "framework/random/BlockRandom.h"
#include "framework/random/DiscontinuesRandom.h"
#include "framework/random/IgnoreRandom.h"
#include "framework/random/OtherToolPicks.h"
#include "framework/random/OtherToolSeeds.h"
#include "framework/random/SecureInt.h"
#include "framework/timing/UpdateEx.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

class RandomCyclesTest : public EngineTest {
protected:
    // The draws run in sequence and the list keeps their order, so one call can cover the end of
    // one order and the start of the next.
    template <class Draw>
    static std::vector<int> Take(int count, Draw draw)
    {
        std::vector<int> taken;
        for (int i = 0; i < count; ++i)
            taken.push_back(draw());
        return taken;
    }
};

TEST_F(RandomCyclesTest, ACycleStartsAtPositionOneOfItsFirstOrderAndThenHandsOutEachReshuffledOrderWhole)
{
    for (int seed = 0; seed < 10; ++seed) {
        OtherTool::DiscontinuesRandom cycle(3, seed);
        Random twin(seed);
        // The twin has to shuffle in the same sequence as the cycle: each new order is made from
        // the preceding order, not from 0, 1, 2 again.
        const std::vector<int> first = OtherTool::RandomSequence(std::vector<int>{0, 1, 2}, twin);
        const std::vector<int> second = OtherTool::RandomSequence(first, twin);
        // Three draws already cross into the second order: positions 1 and 2 of the first, then
        // position 0 of the second.
        EXPECT_EQ(Take(3, [&] { return cycle.GetNextIndex(); }), std::vector<int>({first[1], first[2], second[0]}))
            << "position 0 of the first order is passed over";
        EXPECT_EQ(Take(2, [&] { return cycle.GetNextIndex(); }), std::vector<int>({second[1], second[2]}));
        EXPECT_EQ(cycle.GetNextIndex(), OtherTool::RandomSequence(second, twin)[0]);
    }
    // With one element there is no position 1 in the first order, so even the first draw needs a
    // new order, and index 0 comes back each time.
    OtherTool::DiscontinuesRandom single(1, 3);
    EXPECT_EQ(Take(3, [&] { return single.GetNextIndex(); }), std::vector<int>({0, 0, 0}));
    EXPECT_THROW(OtherTool::DiscontinuesRandom(0, 1), Error);
}

TEST_F(RandomCyclesTest, ArraysOfOneLengthShareACycle)
{
    OrderedMap<int, OtherTool::DiscontinuesRandom> cycles;
    const std::vector<std::string> letters{"a", "b", "c"};
    const std::vector<std::string> digits{"1", "2", "3"};
    std::vector<std::string> picked;
    // The six picks alternate on one cycle: letters take draws 1, 3 and 5, digits take draws 2, 4
    // and 6. That is why the expected list below calls the single cycle `alone` in the same
    // alternation.
    for (int i = 0; i < 3; ++i) {
        picked.push_back(OtherTool::DiscontinuesRandomPick(letters, cycles, 9));
        picked.push_back(OtherTool::DiscontinuesRandomPick(digits, cycles, 9));
    }
    // Both arrays have three elements, so they lead to the same map entry; separate cycles would
    // make this 2.
    EXPECT_EQ(cycles.size(), 1);
    OtherTool::DiscontinuesRandom alone(3, 9);
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) {
        expected.push_back(letters[alone.GetNextIndex()]);
        expected.push_back(digits[alone.GetNextIndex()]);
    }
    EXPECT_EQ(picked, expected) << "the digits go on where the letters left the cycle";
}

TEST_F(RandomCyclesTest, ABlockIsShuffledByTheCallersGeneratorOnTheFirstDraw)
{
    BlockRandom block(3);
    Random random(4);
    Random twin(4);
    const std::vector<int> first = OtherTool::RandomSequence(std::vector<int>{0, 1, 2}, twin);
    // Unlike DiscontinuesRandom, the block hands out its first order from position 0. It has no
    // seed of its own, so the generator passed with the call decides the order.
    EXPECT_EQ(Take(3, [&] { return block.Next(random); }), first);
    const std::vector<int> second = OtherTool::RandomSequence(first, twin);
    // The fourth draw reshuffles the used-up order. This overload passes the drawn index through
    // the function, so index 2 would come back as 20.
    EXPECT_EQ(block.Next([](int index) { return index * 10; }, random), second[0] * 10);
    EXPECT_THROW(BlockRandom(0), Error);
}

TEST_F(RandomCyclesTest, SkippedValuesNeverComeAndMoveOnWithEachDraw)
{
    for (int draw = 0; draw < 200; ++draw) {
        const int value = IgnoreRandom::Next(3, 2, 7);
        EXPECT_GE(value, 2);
        // With 3 kept out of every 5 values from 2 on, the results can be 2, 3, 4, 7, 8, 9 and so
        // on, while 5, 6, 10 and 11 are skipped: (5 - 2) % 5 is 3.
        EXPECT_LT((value - 2) % 5, 3) << value;
    }

    std::vector<int> residues;
    for (int draw = 0; draw < 300; ++draw) {
        // The offset must be read before the draw, because the draw itself moves it on. With
        // offset 1 the residue (1 + 2) % 3 = 0 is barred, leaving 1 and 2.
        const int offset = IgnoreRandom::configLib().at("test").offset;
        const int residue = IgnoreRandom::Next("test") % 3;
        EXPECT_NE(residue, (offset + 2) % 3);
        residues.push_back(residue);
    }
    // The offset advances by one per draw, so three successive draws bar three different residues
    // and cannot all give the same one. Starting at 2 keeps the unsigned i - 2 from wrapping.
    for (std::size_t i = 2; i < residues.size(); ++i)
        EXPECT_FALSE(residues[i] == residues[i - 1] && residues[i] == residues[i - 2]) << i;

    EXPECT_THROW(IgnoreRandom::Next("none"), Error);
    EXPECT_THROW(IgnoreRandom::Next(0, 3, 0), Error);
}

TEST_F(RandomCyclesTest, TheSkippingTestLogsAtEveryPassOfTheSceneSchedulerUntilItIsRemoved)
{
    IgnoreRandom::Test();
    // Read after Test() and before the first step, so that the difference measured below comes
    // from the scheduler's passes alone.
    const int offset = IgnoreRandom::configLib().at("test").offset;
    Step(4);
    EXPECT_TRUE(WasLogged("sum["));
    EXPECT_TRUE(WasLogged("sameCount : "));
    // One draw through the configuration for each pass.
    EXPECT_EQ(IgnoreRandom::configLib().at("test").offset, (offset + 4) % 3);

    UpdateEx::RemoveTeamNodes("", false, false);
    // Two steps are not a multiple of 3, so a callback still scheduled would show up as a changed
    // offset.
    Step(2);
    EXPECT_EQ(IgnoreRandom::configLib().at("test").offset, (offset + 4) % 3);
}

TEST_F(RandomCyclesTest, DailyAndWeeklySeedsHashTheKeyWithTheDate)
{
    const DateTime friday = DateTime::FromLocal(2025, 3, 7, 9);
    // Month and day go into the text without leading zeros, and the hour is left out, so 9:00 and
    // 23:59 give one seed.
    EXPECT_EQ(OtherTool::GetDailyRandomSeed(friday, "shop"), Text::StableHash("shop_2025_3_7"));
    EXPECT_EQ(OtherTool::GetDailyRandomSeed(DateTime::FromLocal(2025, 3, 7, 23, 59), "shop"),
              OtherTool::GetDailyRandomSeed(friday, "shop"));
    EXPECT_NE(OtherTool::GetDailyRandomSeed(DateTime::FromLocal(2025, 3, 8), "shop"),
              OtherTool::GetDailyRandomSeed(friday, "shop"));

    EXPECT_EQ(OtherTool::GetWeeklyRandomSeed(friday, "shop"), Text::StableHash("shop_2025_10"));
    // 3 March 2025 is a Monday and 9 March the Sunday after it: a week runs from Monday to the end
    // of Sunday.
    EXPECT_EQ(OtherTool::GetWeeklyRandomSeed(DateTime::FromLocal(2025, 3, 3), "shop"),
              OtherTool::GetWeeklyRandomSeed(DateTime::FromLocal(2025, 3, 9, 22), "shop"));
    // 1 January 2027 is a Friday in the week that began on 28 December 2026, so its week number is
    // still 53, while the year in the text is the date's own.
    EXPECT_EQ(OtherTool::GetWeeklyRandomSeed(DateTime::FromLocal(2027, 1, 1), "shop"),
              Text::StableHash("shop_2027_53"));

    Random twin(Text::StableHash("shop_2025_3_7"));
    // The caller's upper bound is included: 1 to 6 becomes Next(1, 7). For the same reason 5 to 5
    // is a valid range below and gives 5.
    EXPECT_EQ(OtherTool::GetDailyRandomSeed(friday, "shop", 1, 6), twin.Next(1, 7));
    Random weekly(Text::StableHash("shop_2025_10"));
    EXPECT_EQ(OtherTool::GetWeeklyRandom(friday, "shop", -3, 3), weekly.Next(-3, 4));
    EXPECT_EQ(OtherTool::GetWeeklyRandom(friday, "shop", 5, 5), 5);
}

TEST_F(RandomCyclesTest, AMaskedNumberReadsBackWhatWasWritten)
{
    SecureInt coins(120);
    EXPECT_EQ(coins.intValue(), 120);
    // The same object is overwritten each time, so a leftover mask from the previous value would
    // show. The smallest int is included because it has no positive counterpart.
    for (const int value : {0, -1, std::numeric_limits<int>::min(), 99}) {
        coins.SetIntValue(value);
        EXPECT_EQ(coins.intValue(), value);
    }
}

} // namespace
} // namespace ringpath
