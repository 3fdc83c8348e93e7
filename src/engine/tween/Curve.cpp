/*
 * Draws a cubic between each two neighbouring keys, with slopes taken from the keys around them,
 * and reads such keys from data. The constructor's check on the times is what the binary search
 * and the divisions in `Evaluate` and `Slope` rely on.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace ringpath::engine {
namespace {

float Slope(Vector2 from, Vector2 to)
{
    return (to.y - from.y) / (to.x - from.x);
}

} // namespace

Curve::Curve(std::vector<Vector2> keys) : keys(std::move(keys))
{
    // Negated, so that equal times and a NaN beside another key are refused too.
    const auto outOfOrder = std::ranges::adjacent_find(this->keys, [](Vector2 a, Vector2 b) { return !(a.x < b.x); });
    Require(outOfOrder == this->keys.end(), "the times of a curve's keys must increase");
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    const auto after = std::ranges::upper_bound(keys, time, {}, [](Vector2 key) { return key.x; });
    if (after == keys.begin() || after == keys.end())
        return (after == keys.begin() ? keys.front() : keys.back()).y;

    const auto next = static_cast<std::size_t>(after - keys.begin());
    const Vector2 from = keys[next - 1];
    const Vector2 span = keys[next] - from;
    const float t = (time - from.x) / span.x;
    // Makes the line leave and reach its keys at their slopes. For keys (0, 0) and (1, 1) at t =
    // 0.25, 0.15625 + 0.1875 * 0.5 gives 0.25, a straight line.
    const float bend = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
    return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * bend;
}

// Needs at least two keys, which `Evaluate` ensures. Slopes of 1 and 3 on either side give 1.5.
float Curve::SlopeAt(std::size_t key) const
{
    if (key == 0)
        return Slope(keys[0], keys[1]);
    const float in = Slope(keys[key - 1], keys[key]);
    if (key + 1 == keys.size())
        return in;
    const float out = Slope(keys[key], keys[key + 1]);
    // The harmonic mean, and level at a turning point, keep the line between its keys.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

void ValueCodec<Curve>::Read(Curve& curve, const Data& data, Reader& reader)
{
    std::vector<Vector2> keys;
    ValueCodec<std::vector<Vector2>>::Read(keys, data, reader);
    try {
        curve = Curve(std::move(keys));
    } catch (const Error& error) {
        reader.Fail(data, error.what());
    }
}

} // namespace ringpath::engine
