#include "framework/color/ColorSwitch.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

using RGB = ColorSwitch::ColorRGB;
using HSV = ColorSwitch::ColorHSV;
using HSL = ColorSwitch::ColorHSL;
using Helper = ColorSwitch::ColorHelper;

std::array<int, 3> Channels(const RGB& c)
{
    return {c.r, c.g, c.b};
}
std::array<int, 3> Channels(const HSV& c)
{
    return {c.h, c.s, c.v};
}
std::array<int, 3> Channels(const HSL& c)
{
    return {c.h, c.s, c.l};
}

TEST(ColorSwitchTest, ConvertsRgbToBothModelsAndBack)
{
    // Worked out from the models: the hue from the largest channel, HSV's value its share of 255, HSL's lightness
    // the mean of the largest and smallest, every result cut toward zero.
    struct Case {
        RGB rgb;
        std::array<int, 3> hsv, hsl;
    };
    for (const auto& [rgb, hsv, hsl] : {
             Case{{255, 0, 0}, {0, 255, 255}, {0, 255, 127}},
             Case{{0, 255, 0}, {120, 255, 255}, {120, 255, 127}},
             Case{{0, 0, 255}, {240, 255, 255}, {240, 255, 127}},
             Case{{255, 0, 128}, {329, 255, 255}, {329, 255, 127}},
             Case{{128, 128, 128}, {0, 0, 128}, {0, 0, 128}},
             Case{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
             Case{{255, 255, 255}, {0, 0, 255}, {0, 0, 255}},
         }) {
        EXPECT_EQ(Channels(Helper::RgbToHsv(rgb)), hsv) << rgb.r << "," << rgb.g << "," << rgb.b;
        EXPECT_EQ(Channels(Helper::RgbToHsl(rgb)), hsl) << rgb.r << "," << rgb.g << "," << rgb.b;
    }

    HSV red(0, 255, 255);
    EXPECT_EQ(Channels(Helper::HsvToRgb(red)), (std::array{255, 0, 0}));
    HSV teal(180, 255, 128);
    EXPECT_EQ(Channels(Helper::HsvToRgb(teal)), (std::array{0, 128, 128}));
    HSV grey(77, 0, 90);
    EXPECT_EQ(Channels(Helper::HsvToRgb(grey)), (std::array{90, 90, 90}));
    EXPECT_EQ(Channels(Helper::HslToRgb({0, 255, 127})), (std::array{254, 0, 0}));
    EXPECT_EQ(Channels(Helper::HslToRgb({120, 255, 255})), (std::array{255, 255, 255}));
    EXPECT_EQ(Channels(Helper::HslToRgb({240, 0, 64})), (std::array{64, 64, 64}));
}

TEST(ColorSwitchTest, AHueOf360CountsAs359AndIsChangedInTheRecord)
{
    HSV full(360, 255, 255);
    HSV almost(359, 255, 255);
    EXPECT_EQ(Channels(Helper::HsvToRgb(full)), Channels(Helper::HsvToRgb(almost)));
    EXPECT_EQ(full.h, 359);
    HSV negative(-90, 255, 255);
    EXPECT_EQ(Channels(Helper::HsvToRgb(negative)), (std::array{0, 0, 0}));
}

TEST(ColorSwitchTest, ChannelsOutsideTheirRangeFoldBackByStepsOf255)
{
    // A value of 300 is past full: red folds back to 300 - 255 = 45, while the others, about half of it, stay.
    HSV bright(0, 128, 300);
    EXPECT_EQ(Channels(Helper::HsvToRgb(bright)), (std::array{45, 149, 149}));
    // Channels far past the range, which one step of 255 would no longer move, still end in it.
    HSV extreme(30, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    for (const int channel : Channels(Helper::HsvToRgb(extreme))) {
        EXPECT_GE(channel, 0);
        EXPECT_LE(channel, 255);
    }
}

TEST(ColorSwitchTest, SettersClampAndConstructorsDoNot)
{
    HSV hsv(400, -5, 300);
    EXPECT_EQ(Channels(hsv), (std::array{400, -5, 300}));
    hsv.SetH(400);
    hsv.SetS(-5);
    hsv.SetV(300);
    EXPECT_EQ(Channels(hsv), (std::array{360, 0, 255}));
    RGB rgb;
    rgb.SetR(-1);
    rgb.SetG(256);
    EXPECT_EQ(Channels(rgb), (std::array{0, 255, 0}));
}

TEST(ColorSwitchTest, EngineColoursAreCutTowardZeroAndComeBackOpaque)
{
    const RGB rgb(Color{1, 0.5f, 0.999f, 0.2f});
    EXPECT_EQ(Channels(rgb), (std::array{255, 127, 254}));
    EXPECT_EQ(RGB(51, 102, 255).GetColor(), (Color{0.2f, 0.4f, 1, 1}));
}

} // namespace
} // namespace ringpath
