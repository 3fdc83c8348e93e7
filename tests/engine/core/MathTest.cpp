/*
 * Checks float to int conversion, blending, nearness and integer arithmetic at their edges. Inputs
 * that plain C++ leaves undefined or awkward, such as NaN, infinity and overflowing sums, have a
 * fixed result here.
 */
#include "engine/core/Math.h"

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

constexpr int most = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

TEST(MathTest, EveryFloatConvertsToAnInt)
{
    struct Case {
        float value;
        int rounded, floor, ceiling, truncated;
    };
    for (auto [value, rounded, floor, ceiling, truncated] : {
             // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 100 * 0.6f lies
             // just above 60, which is why its ceiling is 61. Values beyond an int stop at its
             // limits, and NaN gives 0.
             Case{2.5f, 2, 2, 3, 2},
             {3.5f, 4, 3, 4, 3},
             {-2.5f, -2, -3, -2, -2},
             {100 * 0.6f, 60, 60, 61, 60},
             {notANumber, 0, 0, 0, 0},
             {0x1p31f, most, most, most, most},
             {-infinity, least, least, least, least},
         }) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
        EXPECT_EQ(FloorToInt(value), floor) << value;
        EXPECT_EQ(CeilToInt(value), ceiling) << value;
        EXPECT_EQ(TruncateToInt(value), truncated) << value;
    }
}

TEST(MathTest, BlendsStayBetweenTheirEnds)
{
    EXPECT_EQ(Lerp(2, 4, 3), 4);
    // The blend factor is held between 0 and 1, and NaN counts as 0. Unclamped, a factor of 3
    // gives 2 + 2 * 3 = 8.
    EXPECT_EQ(Lerp(2, 4, notANumber), 2);
    EXPECT_EQ(LerpUnclamped(2, 4, 3), 8);
    EXPECT_EQ(Lerp(Vector2(0, 2), Vector2(4, 0), 0.25f), Vector2(1, 1.5f));
    EXPECT_EQ(Lerp(Color::black, Color::white, 0.5f), Color::gray);
    // The ends may descend: (4 - 10) / (2 - 10) is 0.75. Equal ends give 0 instead of dividing by
    // zero.
    EXPECT_EQ(InverseLerp(10, 2, 4), 0.75f);
    EXPECT_EQ(InverseLerp(3, 3, 4), 0);
    // 3 * 0.25² - 2 * 0.25³ is 0.15625, and 32 times that is 5.
    EXPECT_EQ(SmoothStep(0, 32, 0.25f), 5);
    EXPECT_EQ(MoveTowards(5, 1, 3), 2);
    // A full step would reach -1, so the move stops at its target.
    EXPECT_EQ(MoveTowards(2, 1, 3), 1);
    EXPECT_EQ(Repeat(-90, 360), 270);
    EXPECT_EQ(Repeat(infinity, 360), 0);
}

TEST(MathTest, NearnessIsRelativeToSize)
{
    EXPECT_TRUE(Approximately(0, 0));
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Approximately(0, 1e-9f));
}

TEST(MathTest, IntegersWrapAt32Bits)
{
    EXPECT_EQ(WrappingAdd(most, 1), least);
    EXPECT_EQ(WrappingSubtract(least, 1), most);
    // The product is 2 to the 32nd plus 65536, and only the low 32 bits remain.
    EXPECT_EQ(WrappingMultiply(65536, 65537), 65536);
    // Shift counts are taken modulo 32: 63 acts as 31 and 33 as 1. The right shift keeps the sign.
    EXPECT_EQ(WrappingShiftLeft(3, 63), least);
    EXPECT_EQ(WrappingShiftRight(-8, 33), -4);
}

} // namespace
} // namespace ringpath
