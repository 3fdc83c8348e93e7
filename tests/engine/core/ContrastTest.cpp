/*
 * Checks contrast ratios against known figures with the colours in both orders, and the mixing of
 * a see-through colour with the one beneath it.
 */
#include "engine/core/Contrast.h"

#include <gtest/gtest.h>

namespace ringpath {
namespace {

// Color::Parse gives an optional, and value() throws when it is empty, so a mistyped literal fails
// the test rather than comparing a wrong colour.
Color Hex(std::string_view text)
{
    return Color::Parse(text).value();
}

TEST(ContrastTest, RatiosRunFromOneToTwentyOneWhicheverColourIsInFront)
{
    struct Case {
        std::string_view text;
        std::string_view ground;
        float ratio;
    };
    // Figures as the contrast rule gives them for these pairs.
    const Case cases[] = {
        {"#000000", "#FFFFFF", 21},    {"#FFFFFF", "#FFFFFF", 1},     {"#777777", "#FFFFFF", 4.48f},
        {"#555555", "#F3E6C4", 6.01f}, {"#00FF00", "#F3E6C4", 1.11f}, {"#FF0000", "#0D1213", 4.72f},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(ContrastRatio(Hex(test.text), Hex(test.ground)), test.ratio, 0.01f) << test.text;
        EXPECT_NEAR(ContrastRatio(Hex(test.ground), Hex(test.text)), test.ratio, 0.01f) << test.text;
    }
}

TEST(ContrastTest, ASeeThroughColourMixesWithWhatIsUnderIt)
{
    // The last two digits are the alpha: 0x80 is 128 of 255, about 0.502, so red ends near 0.502
    // and blue near 0.498.
    const Color mixed = Composite(Hex("#FF000080"), Hex("#0000FF"));
    EXPECT_NEAR(mixed.r, 0.5f, 0.01f);
    EXPECT_NEAR(mixed.b, 0.5f, 0.01f);
    EXPECT_EQ(mixed.a, 1);
    // Without alpha digits the front colour is opaque and hides the ground entirely.
    EXPECT_EQ(Composite(Hex("#00FF00"), Hex("#0000FF")), Hex("#00FF00"));
}

} // namespace
} // namespace ringpath
