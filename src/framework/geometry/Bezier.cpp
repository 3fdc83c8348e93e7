/*
 * Evaluates cubic easing curves and keeps the named ones in a shared store. A BezierTool getter
 * passes its Curve value to Cached, which builds the curve from the control point table on first
 * use. Solving then inverts the x polynomial, by Newton's method first and by bisection if that
 * fails, and samples y at the parameter found.
 */
#include "framework/geometry/Bezier.h"

#include "engine/core/Store.h"

#include <array>
#include <cmath>
#include <optional>

namespace ringpath::framework {
namespace {

// The values index both the control point table and the cache, so a new curve goes before Count
// and its points in the same place in the table.
enum class Curve {
    EaseOutQuint,
    EaseInQuint,
    EaseInQuad,
    EaseInSine,
    EaseOutBack,
    SunWineBoom,
    EaseOutExpo,
    EaseInOutBack,
    EaseInOutSine,
    EaseInOutCubic,
    EaseOutBounce,
    EaseInElastic,
    EaseInOutQuart,
    Count
};

struct ControlPoints {
    float p1x, p1y, p2x, p2y;
};

// In the order of `Curve`.
constexpr std::array<ControlPoints, static_cast<int>(Curve::Count)> controlPoints{{
    {0.23f, 1, 0.32f, 1},
    {0.755f, 0.05f, 0.855f, 0.06f},
    {0.55f, 0.085f, 0.68f, 0.53f},
    {0.47f, 0, 0.745f, 0.715f},
    {0.55f, -0.12f, 0.55f, 1.73f},
    {0.03f, 1.15f, 0, 0.88f},
    {0.19f, 1, 0.22f, 1},
    {0.68f, -0.55f, 0.265f, 1.55f},
    {0.445f, 0.05f, 0.55f, 0.95f},
    {0.645f, 0.045f, 0.355f, 1},
    {0.68f, 1.85f, 0.265f, 0.55f},
    {0.47f, -0.65f, 0.745f, 1.715f},
    {0.77f, 0, 0.175f, 1},
}};

struct Curves {
    std::array<std::optional<Bezier>, static_cast<int>(Curve::Count)> made;
};

const Bezier& Cached(Curve curve)
{
    std::optional<Bezier>& made = Store::Get<Curves>().made[static_cast<int>(curve)];
    if (!made) {
        const ControlPoints& points = controlPoints[static_cast<int>(curve)];
        made.emplace(points.p1x, points.p1y, points.p2x, points.p2y);
    }
    return *made;
}

} // namespace

Bezier::Bezier(float p1x, float p1y, float p2x, float p2y) : cx(3 * p1x), cy(3 * p1y)
{
    // The ends are fixed at 0 and 1, so there is no constant term and the three coefficients add
    // up to 1. For easeInQuad, cx is 1.65, bx is 0.39 - 1.65 = -1.26 and ax is 0.61.
    bx = 3 * (p2x - p1x) - cx;
    ax = 1 - cx - bx;
    by = 3 * (p2y - p1y) - cy;
    ay = 1 - cy - by;
}

float Bezier::solveCurveX(float x, float epsilon) const
{
    // For easeInQuad with x 0.5 and epsilon 0.01, t = 0.5 reaches about 0.586; one step moves t to
    // about 0.398, which reaches 0.496 and is accepted.
    float t = x;
    for (int step = 0; step < 8; ++step) {
        const float error = sampleCurveX(t) - x;
        if (std::abs(error) < epsilon)
            return t;
        const float derivative = sampleCurveDerivativeX(t);
        // On a nearly flat stretch the division would throw t far away, so bisection takes over.
        if (std::abs(derivative) < 0.000001f)
            break;
        t -= error / derivative;
    }
    if (x < 0)
        return 0;
    if (x > 1)
        return 1;
    // The curve's x runs from 0 to 1 over this range, so the bounds enclose a solution. Halving by
    // comparison relies on x rising with t, which holds while both control points have their x
    // within 0 and 1.
    float lower = 0;
    float upper = 1;
    t = x;
    while (lower < upper) {
        const float reached = sampleCurveX(t);
        if (std::abs(reached - x) < epsilon)
            break;
        if (reached < x)
            lower = t;
        else
            upper = t;
        t = (lower + upper) / 2;
        // An epsilon below the resolution of floats leaves neighbouring bounds, which no longer move.
        if (t == lower || t == upper)
            break;
    }
    return t;
}

Vector3 Bezier::CalculateBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3)
{
    // The weights add up to 1: t = 0 gives p0, t = 1 gives p3, and t = 0.5 weighs the points 1/8,
    // 3/8, 3/8 and 1/8. A t outside 0 to 1 is not clamped.
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

const Bezier& BezierTool::easeOutQuint()
{
    return Cached(Curve::EaseOutQuint);
}
const Bezier& BezierTool::easeInQuint()
{
    return Cached(Curve::EaseInQuint);
}
const Bezier& BezierTool::easeInQuad()
{
    return Cached(Curve::EaseInQuad);
}
const Bezier& BezierTool::easeInSine()
{
    return Cached(Curve::EaseInSine);
}
// Dips below 0 at first and later passes 1, so callers must accept eased values outside that
// range.
const Bezier& BezierTool::easeOutBack()
{
    return Cached(Curve::EaseOutBack);
}
const Bezier& BezierTool::sunWineBoom()
{
    return Cached(Curve::SunWineBoom);
}
const Bezier& BezierTool::easeOutExpo()
{
    return Cached(Curve::EaseOutExpo);
}
const Bezier& BezierTool::easeInOutBack()
{
    return Cached(Curve::EaseInOutBack);
}
const Bezier& BezierTool::easeInOutSine()
{
    return Cached(Curve::EaseInOutSine);
}
const Bezier& BezierTool::easeInOutCubic()
{
    return Cached(Curve::EaseInOutCubic);
}
// A single cubic has room for one swing only: it passes 1 slightly, falls back to about 0.9 and
// ends at 1.
const Bezier& BezierTool::easeOutBounce()
{
    return Cached(Curve::EaseOutBounce);
}
const Bezier& BezierTool::easeInElastic()
{
    return Cached(Curve::EaseInElastic);
}
const Bezier& BezierTool::easeInOutQuart()
{
    return Cached(Curve::EaseInOutQuart);
}

} // namespace ringpath::framework
