/*
 * Checks random picks and shuffles that draw from the global Rng or from a Random passed in. Rng
 * draws are queued in advance, so results can be written out; for a Random, a twin with the same
 * seed predicts them. Both ways also show how many draws a call makes, since one too many shifts
 * the results after it.
 */
#include "framework/random/OtherToolPicks.h"

#include "support/EngineTest.h"

namespace ringpath {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

const std::vector<std::string> abcde{"A", "B", "C", "D", "E"};

class OtherToolPicksTest : public EngineTest {};

TEST_F(OtherToolPicksTest, APickFromNothingIsEmptyAndDrawsNothing)
{
    EXPECT_EQ(OtherTool::RandomPick(std::vector<std::string>{"A"}), "A");
    // The empty pick must leave this 2 for the next one, where it means "C".
    Rng::QueueInts({2});
    EXPECT_EQ(OtherTool::RandomPick(std::vector<std::string>{}), "");
    EXPECT_EQ(OtherTool::RandomPick(abcde), "C");

    Random random(7);
    Random twin(7);
    EXPECT_EQ(OtherTool::RandomPick(std::vector<Ref<Node>>{}, random), nullptr);
    EXPECT_EQ(OtherTool::RandomPick(abcde, random), abcde[twin.Next(0, 5)]);
}

TEST_F(OtherToolPicksTest, ShufflingTwoSwapsThemOnHalfOfTheDraws)
{
    std::vector<std::string> one{"A"};
    // Shuffling one element draws nothing, so this 1 is left for the pair, where it means no swap.
    Rng::QueueInts({1});
    OtherTool::Shuffle(one);
    std::vector<std::string> pair{"A", "B"};
    OtherTool::Shuffle(pair);
    EXPECT_THAT(pair, ElementsAre("A", "B"));
    Rng::QueueInts({0});
    OtherTool::ShuffleList(pair);
    EXPECT_THAT(pair, ElementsAre("B", "A"));
}

TEST_F(OtherToolPicksTest, DistinctPicksTakeEachElementAtMostOnce)
{
    EXPECT_THAT(OtherTool::RandomPick(abcde, 10), UnorderedElementsAreArray(abcde));
    EXPECT_TRUE(OtherTool::RandomPick(abcde, 0).empty());

    for (int seed = 0; seed < 20; ++seed) {
        Random random(seed);
        const std::vector<std::string> two = OtherTool::RandomPick(abcde, random, 2);
        ASSERT_EQ(two.size(), 2);
        EXPECT_NE(two[0], two[1]);

        const std::vector<std::string> partial = OtherTool::RandomPick(abcde, 2, random);
        ASSERT_EQ(partial.size(), 2);
        EXPECT_NE(partial[0], partial[1]);
        // With the count before the generator, a full pick comes in the source's order.
        EXPECT_EQ(OtherTool::RandomPick(abcde, 5, random), abcde);
    }
}

TEST_F(OtherToolPicksTest, PicksFromDictionariesCountPositionsInTheirOrder)
{
    const OrderedMap<std::string, int> source{{"a", 1}, {"b", 2}, {"c", 3}};
    // Draws count among the entries left: without position 1 these are "a" and "c", so 1 gives "c"
    // and 0 gives "a".
    Rng::QueueInts({1, 0, 0});
    const int ignored[] = {1};
    EXPECT_THAT(OtherTool::RandomPick(source, ignored), Pair("c", 3));
    EXPECT_THAT(OtherTool::RandomPick(source, ignored), Pair("a", 1));
    const int allButOne[] = {0, 1};
    EXPECT_THAT(OtherTool::RandomPick(source, allButOne), Pair("c", 3));

    Random random(3);
    Random twin(3);
    EXPECT_EQ(OtherTool::RandomPick(source, random), twin.Next(0, 3) + 1);
}

TEST_F(OtherToolPicksTest, SeededShufflesRepeatAndKeepTheFirstInPlace)
{
    for (int seed = 0; seed < 20; ++seed) {
        Random random(seed);
        const std::vector<std::string> shuffled = OtherTool::RandomSequence(abcde, random, 2);
        EXPECT_THAT(shuffled, UnorderedElementsAreArray(abcde));
        EXPECT_EQ(std::vector(shuffled.begin(), shuffled.begin() + 2), std::vector<std::string>({"A", "B"}));

        Random twin(seed);
        EXPECT_EQ(OtherTool::RandomSequence(abcde, twin, 2), shuffled);
    }
    Random random(1);
    EXPECT_TRUE(OtherTool::RandomSequence(std::vector<int>{}, random).empty());
    EXPECT_THROW(OtherTool::RandomSequence(abcde, random, 6), Error);

    std::vector<int> list{0, 1, 2, 3};
    // A fresh twin matches `random` because the empty sequence and the refused one above drew
    // nothing.
    Random twin(1);
    std::vector<int> expected = list;
    // Position i swaps with a place from i to the end, front to back; the draws have to come in
    // this order.
    for (int i = 0; i < 4; ++i)
        std::swap(expected[i], expected[i + twin.Next(4 - i)]);
    EXPECT_EQ(&OtherTool::ShuffleList(list, random), &list);
    EXPECT_EQ(list, expected);
}

TEST_F(OtherToolPicksTest, AProgressPickWrapsTheFractionWithItsSign)
{
    const std::vector<std::string> four{"A", "B", "C", "D"};
    struct Case {
        float progress;
        const char* element;
    };
    // The fraction times 4, cut to a whole number, is the index: 2.3 leaves 0.3, then 1.2, so "B".
    // A negative fraction ends at "A": -1.75 leaves -0.75, where wrapping up to 0.25 would give
    // "B".
    for (const auto [progress, element] :
         {Case{1.0f, "A"}, {0.99f, "D"}, {-0.5f, "A"}, {0.5f, "C"}, {2.3f, "B"}, {-1.75f, "A"}})
        EXPECT_EQ(OtherTool::ProgressPick(four, progress), element) << progress;
    EXPECT_THROW(OtherTool::ProgressPick(std::vector<int>{}, 0.5f), Error);
}

} // namespace
} // namespace ringpath
