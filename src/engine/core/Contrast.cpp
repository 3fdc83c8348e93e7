/*
 * Weighs colours by the light they give off rather than by their stored channel values, and
 * flattens a translucent colour onto a background.
 */
#include "engine/core/Contrast.h"

#include <algorithm>
#include <cmath>

namespace ringpath::engine {
namespace {

/// From the screen's curve to light.
float Linear(float channel)
{
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

} // namespace

float RelativeLuminance(Color color)
{
    // The weights add up to 1, so white comes out as 1.
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

float ContrastRatio(Color x, Color y)
{
    const auto [darker, lighter] = std::minmax(RelativeLuminance(x), RelativeLuminance(y));
    return (lighter + 0.05f) / (darker + 0.05f);
}

Color Composite(Color over, Color under)
{
    // Clamping keeps the mix between the two colours. Black with alpha 0.25 on white gives 0.75 in
    // each channel.
    const float a = std::clamp(over.a, 0.0f, 1.0f);
    return {over.r * a + under.r * (1 - a), over.g * a + under.g * (1 - a), over.b * a + under.b * (1 - a), 1};
}

} // namespace ringpath::engine
