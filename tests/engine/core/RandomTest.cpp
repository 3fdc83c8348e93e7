/*
 * Pins the exact output of two seeded generators, then checks ranges, fairness and the shared Rng.
 * Rng keeps its state between calls, so tests that rely on its sequence seed it first, and the
 * RandomTest fixture clears the store after each of its tests. Several tests count draws by
 * comparing a later value, because an extra or missing draw shifts all that follow.
 */
#include "engine/core/Random.h"

#include "engine/core/Error.h"
#include "engine/core/Store.h"
#include "engine/core/SubtractiveRandom.h"

#include <gmock/gmock.h>

#include <map>

namespace ringpath {
namespace {

struct RandomTest : testing::Test {
    ~RandomTest() override { Store::Clear(); }
};

// Saves hold seeds. The first value is PCG's published one; the others were worked out apart from this code.
TEST_F(RandomTest, TheSequenceOfASeedNeverChanges)
{
    EXPECT_EQ(Random(42, 54).NextBits(), 0xA15C02B7'7B47F409);

    // Each call advances the same generator, so these expectations hold only in this order.
    Random random(-7);
    EXPECT_EQ(random.Next(), 171883154);
    EXPECT_EQ(random.DrawIndex(100), 90);
    EXPECT_EQ(random.DrawInt(-50, 50), -8);
    EXPECT_EQ(random.NextDouble(), 0.29670812892278553);
    // The expected value is a multiple of 2 to the power -24, which a float holds exactly, so
    // comparing for equality is sound.
    EXPECT_EQ(random.DrawUnit(), 3926472 * 0x1p-24f);
}

TEST_F(RandomTest, EmptyAndHugeRangesTakeOneDrawEach)
{
    Random random(1);
    // An empty or reversed range gives its first bound but still uses up a draw.
    EXPECT_EQ(random.DrawInt(5, 5), 5);
    EXPECT_EQ(random.DrawInt(5, -5), 5);
    // The width of this range does not fit in an int, so it cannot be computed as a plain int
    // difference.
    EXPECT_GT(random.DrawInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), 0);
    EXPECT_EQ(random.NextDouble(), 0.6281300691706756) << "the fourth draw of this seed";
}

TEST_F(RandomTest, EveryOrderOfAShuffleIsEquallyLikely)
{
    Rng::Seed(1);
    std::map<std::string, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::string order = "abc";
        Rng::Shuffle(order);
        ++counts[order];
        ASSERT_LE(glm::length(Rng::InsideUnitSphere()), 1);
    }
    // Three letters have six orders, so 6000 shuffles should give each about 1000. Chance alone
    // spreads the counts by roughly 29, well within the 100 allowed, and the fixed seed makes the
    // outcome repeatable.
    EXPECT_EQ(counts.size(), 6);
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 1000, 100) << order;
}

TEST_F(RandomTest, LooksAndIdsDoNotDisturbTheRules)
{
    Rng::Seed(9);
    // This first value after seed 9 is drawn again at the end. It would differ if cosmetic draws,
    // ids or unseeded generators advanced the shared sequence.
    const float undisturbed = Rng::Value();

    Rng::Seed(9);
    EXPECT_NE(Rng::Cosmetic().Value(), undisturbed);
    EXPECT_THAT(Rng::UniqueId(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(Rng::UniqueId(), Rng::UniqueId());
    EXPECT_NE(Random().Next(), Random().Next());
    EXPECT_EQ(Rng::Value(), undisturbed);
}

TEST_F(RandomTest, QueuedResultsComeFirst)
{
    // Whole numbers and fractions wait in separate queues, so the order of the two kinds among
    // each other does not matter.
    Rng::QueueInts({99, 100});
    Rng::QueueValues({1, 0.25f});
    EXPECT_EQ(Rng::Value(), 1);
    EXPECT_EQ(Rng::Range(0, 100), 99);
    // The queued 0.25 is a fraction of the range: 2 + 0.25 * 4 = 3.
    EXPECT_EQ(Rng::Range(2.0f, 6.0f), 3);
    // The queued 100 is not below the exclusive end. It leaves the queue all the same, since the
    // next call draws normally and can only give 3.
    EXPECT_THROW(Rng::Range(0, 100), Error);
    EXPECT_EQ(Rng::Range(3, 4), 3);
}

// Worked out by hand from the recurrence, apart from this code.
TEST(SubtractiveRandomTest, FollowsTheRecurrenceWithWrappingSums)
{
    SubtractiveRandom small(42);
    EXPECT_EQ(small.Next(), 1434747710);
    EXPECT_EQ(small.Next(), 302596119);
    EXPECT_EQ(small.Next(), 269548474);
    EXPECT_EQ(SubtractiveRandom(0).NextDouble(), 0.7262432699679598);

    // Large seeds overflow 32 bits while seeding and drawing; without the wrap the third pick would be Burn.
    std::vector<std::string> slots{"Attack", "Crit",      "ArmorPen",   "Lightning", "MaxHealth",
                                   "Regen",  "LifeSteal", "Poison",     "Dodge",     "AttackSpeed",
                                   "Block",  "Freeze",    "CritDamage", "Thorns",    "Splash",
                                   "Burn",   "Defense",   "Shield",     "Combo",     "DamageReduction"};
    SubtractiveRandom large(2'000'000'000);
    std::vector<std::string> picked;
    for (int pick = 0; pick < 3; ++pick) {
        // Erasing each pick shrinks the range from 20 to 19 to 18, so no slot can be picked twice.
        const auto at = slots.begin() + large.Next(static_cast<int>(slots.size()));
        picked.push_back(*at);
        slots.erase(at);
    }
    EXPECT_THAT(picked, testing::ElementsAre("ArmorPen", "DamageReduction", "Splash"));
}

TEST(SubtractiveRandomTest, EveryDrawIsInRangeAndEmptyRangesStillDraw)
{
    SubtractiveRandom least(std::numeric_limits<int>::min());
    SubtractiveRandom most(std::numeric_limits<int>::max());
    for (int draw = 0; draw < 2000; ++draw) {
        const double sample = least.NextDouble();
        ASSERT_GE(sample, 0);
        ASSERT_LT(sample, 1);
        // The least int has no positive counterpart in an int, so it cannot simply be negated.
        // Both generators are drawn in every round to stay in step.
        ASSERT_EQ(sample, most.NextDouble()) << "the least seed counts as the greatest";
    }

    // Three calls with empty ranges must use up as many draws as three plain ones, or the two
    // generators would part at the comparison.
    SubtractiveRandom skipped(7), drawn(7);
    EXPECT_EQ(skipped.Next(5, 5), 5);
    EXPECT_EQ(skipped.Next(5, -5), 5);
    EXPECT_EQ(skipped.Next(0), 0);
    drawn.Next();
    drawn.Next();
    drawn.Next();
    EXPECT_EQ(skipped.Next(), drawn.Next());
    for (int seed : {1, -1, 1'000'000'007, 2'147'000'000, -2'147'000'000}) {
        SubtractiveRandom random(seed);
        for (int draw = 0; draw < 200; ++draw) {
            const int value = random.Next(-3, 4);
            ASSERT_TRUE(value >= -3 && value < 4) << seed;
        }
    }
}

} // namespace
} // namespace ringpath
