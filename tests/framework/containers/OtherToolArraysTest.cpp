/*
 * Checks helpers that join, cut, filter, repeat and reshape arrays. Results come back as new
 * vectors, except that ListAdd and ReplaceInList edit the list they are given. Positions that do
 * not fit throw an Error, while a range that ends too far out is cut short.
 */
#include "framework/containers/OtherToolArrays.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using Letters = std::vector<std::string>;

enum class Mark : int { Low = -1, None = 0, High = 7 };
RINGPATH_ENUM(Mark, Low, None, High)

const Letters abc{"A", "B", "C"};

TEST(OtherToolArraysTest, JoinsInsertsAndReverses)
{
    EXPECT_EQ(OtherTool::ArrayAdd(abc, std::string("D")), Letters({"A", "B", "C", "D"}));
    EXPECT_EQ(OtherTool::ArrayAdd(abc, Letters{"X", "Y"}), Letters({"A", "B", "C", "X", "Y"}));
    EXPECT_EQ(OtherTool::ArrayInsert(abc, Letters{"X", "Y"}, 1), Letters({"A", "X", "Y", "B", "C"}));
    EXPECT_EQ(OtherTool::ArrayInsert(abc, Letters{"X"}, 3), Letters({"A", "B", "C", "X"}));
    // Position 3 equals the length and appends, so 4 is the first position out of range.
    EXPECT_THROW(OtherTool::ArrayInsert(abc, Letters{"X"}, 4), Error);
    EXPECT_EQ(OtherTool::RevOrder(abc), Letters({"C", "B", "A"}));
    EXPECT_EQ(OtherTool::CreateList<std::string>("A", "B"), Letters({"A", "B"}));

    Letters list = abc;
    // The list is both source and target, so it has to be added as it was before growing: three
    // letters become exactly six.
    OtherTool::ListAdd(list, list);
    EXPECT_EQ(list, Letters({"A", "B", "C", "A", "B", "C"}));
    // Only the first "B" is replaced, the later one stays, and looking for an absent "Q" leaves
    // the list alone.
    OtherTool::ReplaceInList(list, std::string("B"), std::string("Z"));
    OtherTool::ReplaceInList(list, std::string("Q"), std::string("Z"));
    EXPECT_EQ(list, Letters({"A", "Z", "C", "A", "B", "C"}));
}

TEST(OtherToolArraysTest, FiltersAndChecksAskOncePerElementAtMost)
{
    int asked = 0;
    const auto isNotB = [&](const std::string& letter) {
        ++asked;
        return letter != "B";
    };
    EXPECT_EQ(OtherTool::Filter(abc, isNotB), Letters({"A", "C"}));
    EXPECT_EQ(asked, 3);
    asked = 0;
    // The check stops at the first refusal, here "B", so the predicate runs once. An empty list
    // passes without asking.
    EXPECT_FALSE(OtherTool::CheckAll(Letters{"B", "A", "C"}, isNotB));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(OtherTool::CheckAll(Letters{}, isNotB));
}

TEST(OtherToolArraysTest, CutsRangesAndRunsAtTheEnd)
{
    // The last argument is an exclusive end, not a count: 10 is cut back to 3, and 3 to 3 gives
    // nothing. The range from 2 to 1 throws because it ends before it starts.
    EXPECT_EQ(OtherTool::GetSafeRange(abc, 1, 10), Letters({"B", "C"}));
    EXPECT_EQ(OtherTool::GetSafeRange(abc, 0, 2), Letters({"A", "B"}));
    EXPECT_THAT(OtherTool::GetSafeRange(abc, 3, 3), IsEmpty());
    EXPECT_THROW(OtherTool::GetSafeRange(abc, 4, 5), Error);
    EXPECT_THROW(OtherTool::GetSafeRange(abc, 2, 1), Error);

    EXPECT_THAT(OtherTool::SplitList(Letters{"A", "B", "C", "D", "E"}, 2),
                ElementsAre(SizeIs(2), SizeIs(2), SizeIs(1)));
    EXPECT_THAT(OtherTool::SplitList(abc, 0), IsEmpty());
}

TEST(OtherToolArraysTest, RepeatsSegmentsAndRemovesPositions)
{
    // The segment's two bounds are inclusive, and the last number counts extra copies: one "B"
    // plus two more makes three. RepeatAll counts in the same way, so 2 yields the whole list
    // three times.
    EXPECT_EQ(OtherTool::Repeat(abc, 1, 1, 2), Letters({"A", "B", "B", "B", "C"}));
    EXPECT_EQ(OtherTool::Repeat(abc, 0, 1, 1), Letters({"A", "B", "A", "B", "C"}));
    EXPECT_EQ(OtherTool::Repeat(abc, 0, 2, 0), abc);
    EXPECT_THROW(OtherTool::Repeat(abc, 2, 1, 1), Error);
    EXPECT_EQ(OtherTool::RepeatAll(Letters{"A", "B"}, 2), Letters({"A", "B", "A", "B", "A", "B"}));

    const int outer[] = {0, 2};
    EXPECT_EQ(OtherTool::Remove(abc, outer), Letters({"B"}));
    // The positions must ascend; the same two in reverse order are refused.
    const int backwards[] = {2, 0};
    EXPECT_THROW(OtherTool::Remove(abc, backwards), Error);
}

TEST(OtherToolArraysTest, FlattensColumnByColumnAndFoldsBack)
{
    const std::vector<int> flat{1, 2, 3, 4, 5, 6};
    const Array2D<int> folded = OtherTool::DimensionsSwitch(std::vector<int>(flat), 3, 2);
    // The first index runs fastest, so cell (x, y) holds flat element x + 3 * y: (0, 1) is element
    // 3, value 4, and (2, 0) is element 2, value 3.
    EXPECT_EQ(std::tuple(folded.Width(), folded.Height(), folded(0, 1), folded(2, 0)), std::tuple(3, 2, 4, 3));
    EXPECT_EQ(OtherTool::DimensionsSwitch(folded), flat);
    EXPECT_THROW(folded(3, 0), Error);
    // A shape of 4 by 2 needs eight values and only six are given.
    EXPECT_THROW(OtherTool::DimensionsSwitch(flat, 4, 2), Error);
}

TEST(OtherToolArraysTest, ReversesDictionariesAndFindsTheLastEnumMember)
{
    const OrderedMap<std::string, int> owners{{"wolf", 1}, {"deer", 2}, {"fox", 1}};
    EXPECT_THAT(OtherTool::GetRevDictionary(owners),
                ElementsAre(Pair(1, ElementsAre("wolf", "fox")), Pair(2, ElementsAre("deer"))));
    // Low is declared first and has the smallest value, yet it counts as last. That is its place
    // when values are compared as unsigned numbers, where -1 becomes the largest.
    EXPECT_EQ(OtherTool::GetLastEnumValue<Mark>(), Mark::Low);
}

} // namespace
} // namespace ringpath
