/*
 * Checks random choices steered by weights: chances, index picks, weighted orders, cards that add
 * up to a total, and normal draws. The index picks walk the running sum of the weights up to a
 * draw, and differ in whether the draw is scaled by that sum. Queued Rng values fix a draw
 * exactly, while a twin predicts those of a seeded Random. Some bad input throws and some logs an
 * error and still returns a result, and the tests pin down which.
 */
#include "framework/random/OtherToolWeights.h"

#include "support/EngineTest.h"

#include <numeric>

namespace ringpath {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class OtherToolWeightsTest : public EngineTest {};

TEST_F(OtherToolWeightsTest, AChanceSucceedsWhenTheDrawIsAtMostTheRate)
{
    // One value per call, used even when the rate is negative: if the second call skipped its
    // draw, the last would get 0 and succeed.
    Rng::QueueValues({1, 0, 0, 0.0001f});
    EXPECT_TRUE(OtherTool::RandomSuccess(1));
    EXPECT_FALSE(OtherTool::RandomSuccess(-0.1f));
    EXPECT_TRUE(OtherTool::RandomSuccess(0));
    EXPECT_FALSE(OtherTool::RandomSuccess(0));

    for (int seed = 0; seed < 10; ++seed) {
        Random random(seed);
        Random twin(seed);
        EXPECT_EQ(OtherTool::RandomSuccess(0.5f, random), static_cast<float>(twin.NextDouble()) <= 0.5f);
    }
}

TEST_F(OtherToolWeightsTest, IndexPicksFollowTheRunningSumOfTheWeights)
{
    struct Case {
        std::vector<float> weights;
        float draw;
        // The raw draw against the running sum; a draw beyond the sum gives 0, as 0.5 does for a
        // sum of 0.4.
        int plain;
        // The draw is multiplied by the sum first: 0.3 of {1, 3} becomes 1.2, past the first
        // weight. A draw of 1 ends at the last index, even if its weight is 0.
        int scaled;
    };
    for (const auto& [weights, draw, plain, scaled] : std::vector<Case>{
             {{0.2f, 0.2f}, 0.1f, 0, 0},
             {{0.2f, 0.2f}, 0.3f, 1, 0},
             {{0.2f, 0.2f}, 0.5f, 0, 1},
             {{1, 3}, 0.2f, 0, 0},
             {{1, 3}, 0.3f, 0, 1},
             {{0, 2, 0}, 1, 1, 2},
         }) {
        Rng::QueueValues({draw, draw});
        EXPECT_EQ(OtherTool::RandomSequence(weights), plain) << draw;
        EXPECT_EQ(OtherTool::RandomSequenceV2(weights), scaled) << draw;
    }
    EXPECT_EQ(OtherTool::RandomSequenceV2({0, 0}), 0);
    ExpectError("权重总和必须大于 0");
}

TEST_F(OtherToolWeightsTest, ASeededIndexPickNeverChoosesAWeightOfNothing)
{
    for (int seed = 0; seed < 40; ++seed) {
        Random random(seed);
        Random twin(seed);
        const float draw = static_cast<float>(twin.NextDouble());
        // The weight of -1 must stay out of the sum too, which would otherwise be 0 instead of 1.
        EXPECT_EQ(OtherTool::RandomSequence({0.5f, 0, -1, 0.5f}, random), draw < 0.5f ? 0 : 3) << draw;
    }
}

TEST_F(OtherToolWeightsTest, UnevenPicksNormaliseTheWeights)
{
    const float weights[] = {1, 1, 2};
    // The 9 is a marker that the empty and the single-weight call must leave alone. The others
    // meet the bounds 0.25, 0.5 and 1; a draw equal to a bound still belongs to it.
    Rng::QueueValues({9, 0.25f, 0.3f, 0.6f, 1});
    EXPECT_EQ(OtherTool::UnevenRandom(std::span<const float>()), -1);
    EXPECT_EQ(OtherTool::UnevenRandom(std::span<const float>(weights, 1)), 0);
    EXPECT_EQ(Rng::Value(), 9) << "one weight draws nothing";
    EXPECT_EQ(OtherTool::UnevenRandom(weights), 0);
    EXPECT_EQ(OtherTool::UnevenRandom(weights), 1);
    EXPECT_EQ(OtherTool::UnevenRandom(weights), 2);
    EXPECT_EQ(OtherTool::UnevenRandom(weights), 2);
}

TEST_F(OtherToolWeightsTest, AWeightedChoiceTakesTheFirstItemThatReachesTheDraw)
{
    const int items[] = {1, 2, 3};
    for (int seed = 0; seed < 20; ++seed) {
        Random random(seed);
        EXPECT_EQ(OtherTool::WeightedRandomSelect(random, items, std::vector<float>{0, 1, 0}), 2);
    }
    Random random(0);
    EXPECT_THROW(OtherTool::WeightedRandomSelect(random, items, std::vector<float>{1}), Error);
    EXPECT_THROW(OtherTool::WeightedRandomSelect(random, {}, std::vector<float>{}), Error);
}

TEST_F(OtherToolWeightsTest, AWeightedOrderPutsHeavierFirst)
{
    const std::vector<std::string> names{"three", "one", "two"};
    const std::vector<float> weights{3, 1, 2};
    Random random(5);
    // A mix of 1 leaves chance out, so the order is purely by weight.
    EXPECT_THAT(OtherTool::RandomSequence(names, weights, 1, random), ElementsAre("three", "two", "one"));
    // "three" and "two" both weigh 0 here and keep their source order.
    EXPECT_THAT(OtherTool::RandomSequence(
                    names, [](const std::string& name) { return name == "one" ? 9.0f : 0.0f; }, 1, random),
                ElementsAre("one", "three", "two"));

    for (int seed = 0; seed < 10; ++seed) {
        Random mixed(seed);
        Random twin(seed);
        std::vector<float> scores;
        // At a mix of 0.5 a weight of 3 scores 1.5 to 3 and one of 2 scores 1 to 2, so they can
        // change places. Each item takes one draw, in source order.
        for (const float weight : weights)
            scores.push_back(weight * 0.5f + 0.5f * (weight * static_cast<float>(twin.NextDouble())));
        const std::vector<std::string> order = OtherTool::RandomSequence(names, weights, 0.5f, mixed);
        for (std::size_t i = 1; i < order.size(); ++i)
            EXPECT_GE(scores[std::ranges::find(names, order[i - 1]) - names.begin()],
                      scores[std::ranges::find(names, order[i]) - names.begin()]);
    }

    Random plain(8);
    Random twin(8);
    // Two weights for three names: the weights are ignored and the result is the plain shuffle
    // with the same draws.
    EXPECT_EQ(OtherTool::RandomSequence(names, std::vector<float>{1, 2}, 1, plain),
              OtherTool::RandomSequence(names, twin));
    ExpectError("权重数量与array数量不一致");
}

TEST_F(OtherToolWeightsTest, CardsAddUpToTheTotalWithinTheirBounds)
{
    for (int seed = 0; seed < 30; ++seed) {
        Random random(seed);
        const std::vector<int> cards = OtherTool::GenerateRandomCards(random, 10, 3, 1, 5);
        EXPECT_EQ(cards.size(), 3);
        EXPECT_THAT(cards, Each(testing::AllOf(testing::Ge(1), testing::Le(5))));
        EXPECT_EQ(std::accumulate(cards.begin(), cards.end(), 0), 10);
    }
    Random random(1);
    // Three cards of at most 5 reach 15, so 100 cannot be met and each card gets the maximum.
    EXPECT_THAT(OtherTool::GenerateRandomCards(random, 100, 3, 1, 5), ElementsAre(5, 5, 5));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("错误数值： 100 3 15"), testing::HasSubstr("15")));
    EXPECT_TRUE(OtherTool::GenerateRandomCards(random, 0, 0, 1, 5).empty());
}

TEST_F(OtherToolWeightsTest, WeightedCardsNeedAWeightForEveryValue)
{
    Random random(2);
    const OrderedMap<int, float> onlyTwos{{1, 0}, {2, 1}, {3, 0}};
    EXPECT_THAT(OtherTool::GenerateRandomCardsWithWeights(random, 6, 3, 1, 3, onlyTwos), ElementsAre(2, 2, 2));
    // The least total is 3, so each card gets the minimum, although 1 has no weight.
    EXPECT_THAT(OtherTool::GenerateRandomCardsWithWeights(random, 1, 3, 1, 3, onlyTwos), ElementsAre(1, 1, 1));
    EXPECT_TRUE(WasLogged("总分超出合理范围"));

    // A value without an entry is an error and gives no cards, unlike a value with a weight of 0.
    EXPECT_TRUE(OtherTool::GenerateRandomCardsWithWeights(random, 6, 3, 1, 3, {{1, 1}, {3, 1}}).empty());
    ExpectError("缺少等级 2 的概率配置！");
}

TEST_F(OtherToolWeightsTest, NormalDrawsCentreBetweenTheirBounds)
{
    // The fixed seed gives the same average on each run, so the tolerance below cannot fail by
    // chance.
    Random random(11);
    double sum = 0;
    constexpr int draws = 4000;
    for (int draw = 0; draw < draws; ++draw) {
        const int value = OtherTool::GenerateNormalRandomInRange(random, 0, 10);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 10);
        sum += value;
    }
    // Truncation towards zero takes about half a step off the centre of 5.
    EXPECT_NEAR(sum / draws, 4.5, 0.2);
}

TEST_F(OtherToolWeightsTest, APointInARectangleDrawsXFirstAndTouchesBothEdges)
{
    // The 0 gives the left edge, 10, and the 1 gives 20 + 2 = 22; drawn in the other order the
    // point would be (14, 20).
    Rng::QueueValues({0, 1});
    EXPECT_EQ(OtherTool::RandomVector2({10, 20, 4, 2}), Vector2(10, 22));
}

TEST_F(OtherToolWeightsTest, TheWeightedOrderTestLogsPaddedNumbers)
{
    // A mix of 1 orders strictly by weight, so the numbers run down from 199 to 000.
    OtherTool::WeightsRandomSequenceTest(1);
    EXPECT_TRUE(WasLogged("199 198 197 "));
    EXPECT_TRUE(WasLogged(" 001 000 "));
}

} // namespace
} // namespace ringpath
