/*
 * Maps plain progress to eased progress, one formula for each ease. The ends are settled before
 * the switch, because a formula such as `InExpo` does not reach 0 by itself. An `Out` ease, the
 * elastic one apart, is its `In` ease mirrored: 1 - f(1 - t).
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ringpath::engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float Square(float x)
{
    return x * x;
}

float InCirc(float t)
{
    return 1 - std::sqrt(1 - t * t);
}

float InBack(float t, float overshoot)
{
    return t * t * ((overshoot + 1) * t - overshoot);
}

float OutElastic(float t, float amplitude)
{
    constexpr float period = 0.3f;
    amplitude = std::max(amplitude, 1.0f);
    // The shift by the arcsine makes this 0 at t = 0. It needs an amplitude of at least 1, below
    // which the arcsine has no value.
    return 1 + amplitude * std::exp2(-10 * t) * std::sin(2 * pi * t / period - std::asin(1 / amplitude));
}

} // namespace

float Evaluate(Ease ease, float t, float strength)
{
    // Negated, so that NaN counts as the start.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;

    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InQuart: return Square(t * t);
    case Ease::OutQuart: return 1 - Square(left * left);
    case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
    case Ease::InExpo: return std::exp2(-10 * left);
    case Ease::OutCirc: return 1 - InCirc(left);
    // The halves meet at t = 0.5, where the second gives 1 - 1 / 2.
    case Ease::InOutCirc: return t < 0.5f ? InCirc(2 * t) / 2 : 1 - InCirc(2 * left) / 2;
    case Ease::InBack: return InBack(t, strength);
    case Ease::OutBack: return 1 - InBack(left, strength);
    case Ease::OutElastic: return OutElastic(t, strength);
    }
    return t;
}

} // namespace ringpath::engine
