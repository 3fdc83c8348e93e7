/*
 * Pins down the integer vectors and the rectangle built on them: their text forms, comparisons,
 * arithmetic at the edges of int, and component access. Several results differ from what plain int
 * or a usual ordering would give, so callers may depend on exactly these values. The random test
 * needs EngineTest and feeds prepared numbers to Rng.
 */
#include "engine/core/Random.h"
#include "framework/geometry/IntRect.h"
#include "framework/geometry/Vector4Int.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

// The one int whose negation does not fit in an int.
constexpr int least = std::numeric_limits<int>::min();

TEST(IntVectorsTest, CellsReadBackTheTextTheyWrite)
{
    EXPECT_EQ(IntVector2::Parse("3,-2"), IntVector2(3, -2));
    EXPECT_EQ(IntVector2(3, -2).ToString(), "3,-2");
    // Spaces around numbers are skipped and anything after the second part is ignored.
    EXPECT_EQ(IntVector2::Parse(" 4 , 5 ,junk"), IntVector2(4, 5));
    EXPECT_THROW(IntVector2::Parse("3"), FormatError);
    EXPECT_THROW(IntVector2::Parse("a,1"), FormatError);

    const IntRect rect = IntRect::Parse("0,0|4,3");
    // Max is the last cell inside, origin + size - 1, while Center uses the full size and may fall
    // between cells.
    EXPECT_EQ(rect.Max(), IntVector2(3, 2));
    EXPECT_EQ(rect.Center(), Vector2(2, 1.5f));
    EXPECT_EQ(IntRect({2, 3}, {4, 5}).ToString(), "2,3|4,5");
    EXPECT_EQ(IntRect::Parse(IntRect({-2, 3}, {4, 5}).ToString()), IntRect({-2, 3}, {4, 5}));
    EXPECT_THROW(IntRect::Parse("1,2"), FormatError);
}

TEST(IntVectorsTest, OrderingsHoldWhenEitherComponentDoes)
{
    const IntVector2 a(1, 5);
    const IntVector2 b(2, 3);
    // One component is enough: 5 >= 3 holds here, 1 < 2 in the next line and 5 > 3 after it. Since
    // a < b and a > b can both be true, these operators cannot order a std::map or a std::sort.
    EXPECT_TRUE(a >= b);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a > b);
    EXPECT_FALSE(IntVector2(3, 4) < 3);
    EXPECT_TRUE(IntVector2(3, 4) <= 3);
    EXPECT_NE(a, b);
}

TEST(IntVectorsTest, DivisionTruncatesAndAZeroDivisorGivesZero)
{
    EXPECT_EQ(IntVector2(7, -7) / 2, IntVector2(3, -3));
    EXPECT_EQ(IntVector2(7, -7) / 0, IntVector2(0, 0));
    EXPECT_EQ(IntVector2(8, 9) / IntVector2(0, 3), IntVector2(0, 3));
    // Plain int division would overflow here, which C++ leaves undefined; the result wraps to the
    // same value instead, as does the sum below.
    EXPECT_EQ(IntVector2(least, 4) / -1, IntVector2(least, -4));
    EXPECT_EQ(IntVector2(std::numeric_limits<int>::max(), 0) + 1, IntVector2(least, 1));
    EXPECT_EQ(IntVector2(2, 3) * 1.5f, Vector2(3, 4.5f));
    EXPECT_EQ(IntVector2(3, 4).magnitude(), 5);
    EXPECT_EQ(IntVector2(3, 4).GetHashCode(), -1);

    EXPECT_EQ(Vector4Int(9, -9, 4, 0) / 2, Vector4Int(4, -4, 2, 0));
    EXPECT_EQ(Vector4Int(9, -9, 4, 0) / 0, Vector4Int::zero);
    EXPECT_EQ(-Vector4Int(1, 2, 3, 4) + 2 * Vector4Int::one, Vector4Int(1, 0, -1, -2));
}

TEST(IntVectorsTest, IteratesAsATwoLevelCounter)
{
    IntVector2 cell;
    std::vector<IntVector2> cells;
    for (int step = 0; step < 4; ++step) {
        // The second component counts up to 3, then returns to 0 and carries into the first. The
        // bound of 99 is not reached here.
        cell.Iterator(99, 3);
        cells.push_back(cell);
    }
    EXPECT_EQ(cells, std::vector<IntVector2>({{0, 1}, {0, 2}, {1, 0}, {1, 1}}));
}

TEST(IntVectorsTest, FourComponentsHaveTheirIndexTextAndHash)
{
    Vector4Int four(1, 2, 3, 4);
    EXPECT_EQ(four.ToString(), "(1, 2, 3, 4)");
    EXPECT_EQ(four.ToString("D2"), "(01, 02, 03, 04)");
    EXPECT_EQ(four.GetHashCode(), 62884804);
    EXPECT_EQ(std::tuple(four.sqrMagnitude(), four[2]), std::tuple(30, 3));
    four[3] = 8;
    EXPECT_EQ(four.w, 8);
    // Written out instead of EXPECT_THROW because the message is checked too; ADD_FAILURE reports
    // the case where nothing is thrown.
    try {
        four[4] = 5;
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Invalid Vector4Int index: 4");
    }
    EXPECT_EQ(four, Vector4Int(1, 2, 3, 8));

    EXPECT_EQ(Vector4Int::Min({1, 5, -2, 0}, {2, 3, -4, 0}), Vector4Int(1, 3, -4, 0));
    EXPECT_EQ(Vector4Int::Max({1, 5, -2, 0}, {2, 3, -4, 0}), Vector4Int(2, 5, -2, 0));
    four.Scale({2, 0, 1, -1});
    EXPECT_EQ(four, Vector4Int(2, 0, 3, -8));
}

class IntVectorsRandomTest : public EngineTest {};

TEST_F(IntVectorsRandomTest, ARandomCellDrawsXFirst)
{
    // 4 fits only the x range and -1 only the y range, so drawing in the other order would show.
    Rng::QueueInts({4, -1});
    EXPECT_EQ(IntVector2::RandomRange({0, -3}, {5, 0}), IntVector2(4, -1));
}

} // namespace
} // namespace ringpath
