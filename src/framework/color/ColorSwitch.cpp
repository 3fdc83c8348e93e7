#include "framework/color/ColorSwitch.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ringpath::framework {
namespace {

using ColorRGB = ColorSwitch::ColorRGB;

/// The channels of an RGB colour from 0 to 1, their extremes, and the hue that both models share.
struct Spread {
    float r, g, b, max, min, d, hue;

    explicit Spread(const ColorRGB& rgb)
        : r(static_cast<float>(rgb.r) / 255),
          g(static_cast<float>(rgb.g) / 255),
          b(static_cast<float>(rgb.b) / 255),
          max(std::max({r, g, b})),
          min(std::min({r, g, b})),
          d(max - min),
          hue(Hue())
    {}

private:
    float Hue() const
    {
        if (max == min)
            return 0;
        if (r == max && g > b)
            return 60 * (g - b) / d;
        if (r == max && g < b)
            return 60 * (g - b) / d + 360;
        if (g == max)
            return 60 * (b - r) / d + 120;
        if (b == max)
            return 60 * (r - g) / d + 240;
        return 0;
    }
};

int Cut(float value)
{
    return TruncateToInt(value);
}

/// A channel from 0 to 1 as a whole number from 0 to 255, folded back into that range first by steps of 255. The
/// steps are counted rather than taken one by one: the unclamped records can give a channel so large that a single
/// step no longer changes it.
int FoldedByte(float channel)
{
    float scaled = channel * 255;
    if (scaled > 255)
        scaled -= 255 * std::ceil((scaled - 255) / 255);
    if (scaled < 0)
        scaled += 255 * std::ceil(-scaled / 255);
    return std::clamp(Cut(scaled), 0, 255);
}

float HslChannel(float p, float q, float t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0f / 6)
        return p + 6 * t * (q - p);
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3)
        return p + (q - p) * (2.0f / 3 - t) * 6;
    return p;
}

} // namespace

ColorSwitch::ColorRGB::ColorRGB(Color color) : r(Cut(color.r * 255)), g(Cut(color.g * 255)), b(Cut(color.b * 255)) {}

Color ColorSwitch::ColorRGB::GetColor() const
{
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

int ColorSwitch::ByteChannel(int value)
{
    return std::clamp(value, 0, 255);
}

int ColorSwitch::HueChannel(int value)
{
    return std::clamp(value, 0, 360);
}

ColorSwitch::ColorHSV ColorSwitch::ColorHelper::RgbToHsv(const ColorRGB& rgb)
{
    const Spread spread(rgb);
    const float saturation = spread.max == 0 ? 0 : 255 * spread.d / spread.max;
    return {Cut(spread.hue), Cut(saturation), Cut(255 * spread.max)};
}

ColorSwitch::ColorRGB ColorSwitch::ColorHelper::HsvToRgb(ColorHSV& hsv)
{
    if (hsv.h == 360)
        hsv.h = 359;
    if (hsv.s == 0)
        return {hsv.v, hsv.v, hsv.v};
    const float f = static_cast<float>(hsv.h) / 60;
    const int sector = Cut(f);
    const float part = f - static_cast<float>(sector);
    const float s = static_cast<float>(hsv.s) / 255;
    const float v = static_cast<float>(hsv.v) / 255;
    const float p = v * (1 - s);
    const float q = v * (1 - s * part);
    const float t = v * (1 - s * (1 - part));
    // The channels in each sixth of the wheel; a hue that lands in none of them gives black.
    const std::array<std::array<float, 3>, 6> sectors{
        {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}}};
    if (sector < 0 || sector >= std::ssize(sectors))
        return {};
    const auto [r, g, b] = sectors[static_cast<std::size_t>(sector)];
    return {FoldedByte(r), FoldedByte(g), FoldedByte(b)};
}

ColorSwitch::ColorHSL ColorSwitch::ColorHelper::RgbToHsl(const ColorRGB& rgb)
{
    const Spread spread(rgb);
    const float lightness = (spread.max + spread.min) / 2;
    float saturation = 0;
    if (spread.max != spread.min && lightness != 0)
        saturation = lightness <= 0.5f ? spread.d / (2 * lightness) : spread.d / (2 - 2 * lightness);
    return {Cut(spread.hue), Cut(255 * saturation), Cut(255 * lightness)};
}

ColorSwitch::ColorRGB ColorSwitch::ColorHelper::HslToRgb(const ColorHSL& hsl)
{
    const float s = static_cast<float>(hsl.s) / 255;
    const float l = static_cast<float>(hsl.l) / 255;
    const float h = static_cast<float>(hsl.h) / 360;
    if (s == 0)
        return {Cut(255 * l), Cut(255 * l), Cut(255 * l)};
    const float q = l < 0.5f ? l * (1 + s) : l + s - l * s;
    const float p = 2 * l - q;
    return {Cut(255 * HslChannel(p, q, h + 1.0f / 3)), Cut(255 * HslChannel(p, q, h)),
            Cut(255 * HslChannel(p, q, h - 1.0f / 3))};
}

} // namespace ringpath::framework
