#include "engine/core/Random.h"

#include "engine/core/Error.h"
#include "engine/core/Store.h"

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

    Random random(-7);
    EXPECT_EQ(random.Next(), 171883154);
    EXPECT_EQ(random.DrawIndex(100), 90);
    EXPECT_EQ(random.DrawInt(-50, 50), -8);
    EXPECT_EQ(random.NextDouble(), 0.29670812892278553);
    EXPECT_EQ(random.DrawUnit(), 3926472 * 0x1p-24f);
}

TEST_F(RandomTest, EmptyAndHugeRangesTakeOneDrawEach)
{
    Random random(1);
    EXPECT_EQ(random.DrawInt(5, 5), 5);
    EXPECT_EQ(random.DrawInt(5, -5), 5);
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
    EXPECT_EQ(counts.size(), 6);
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 1000, 100) << order;
}

TEST_F(RandomTest, LooksAndIdsDoNotDisturbTheRules)
{
    Rng::Seed(9);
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
    Rng::QueueInts({99, 100});
    Rng::QueueValues({1, 0.25f});
    EXPECT_EQ(Rng::Value(), 1);
    EXPECT_EQ(Rng::Range(0, 100), 99);
    EXPECT_EQ(Rng::Range(2.0f, 6.0f), 3);
    EXPECT_THROW(Rng::Range(0, 100), Error);
    EXPECT_EQ(Rng::Range(3, 4), 3);
}

} // namespace
} // namespace ringpath
