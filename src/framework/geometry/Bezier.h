#pragma once

#include "engine/core/Vector.h"

namespace ringpath::framework {

/// A cubic Bezier easing curve from (0, 0) to (1, 1) through two control points, read as CSS reads its
/// `cubic-bezier` timing function: the parameter at which the curve reaches a progress x is solved for, and the
/// curve's y there is the eased value.
class Bezier {
public:
    Bezier(float p1x, float p1y, float p2x, float p2y);

    float sampleCurveX(float t) const { return ((ax * t + bx) * t + cx) * t; }
    float sampleCurveY(float t) const { return ((ay * t + by) * t + cy) * t; }
    float sampleCurveDerivativeX(float t) const { return (3 * ax * t + 2 * bx) * t + cx; }

    /// The parameter at which the curve's x is `x`, within `epsilon`; 0 or 1 for an x outside them that Newton's
    /// method does not settle.
    float solveCurveX(float x, float epsilon) const;
    float solve(float x, float epsilon = 0.01f) const { return sampleCurveY(solveCurveX(x, epsilon)); }

    /// The point at `t` of the cubic Bezier curve through four points.
    static Vector3 CalculateBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

    float ax, bx, cx;
    float ay, by, cy;
};

/// Thirteen named easing curves, each made on first use and the same object after that, and the function of each
/// that eases a progress with epsilon 0.01. Those named after a common easing take its usual CSS control points; the
/// others are our own.
class BezierTool {
public:
    static const Bezier& easeOutQuint();
    static const Bezier& easeInQuint();
    static const Bezier& easeInQuad();
    static const Bezier& easeInSine();
    static const Bezier& easeOutBack();
    static const Bezier& sunWineBoom();
    static const Bezier& easeOutExpo();
    static const Bezier& easeInOutBack();
    static const Bezier& easeInOutSine();
    static const Bezier& easeInOutCubic();
    static const Bezier& easeOutBounce();
    static const Bezier& easeInElastic();
    static const Bezier& easeInOutQuart();

    static float easeOutQuintEx(float x) { return easeOutQuint().solve(x); }
    static float easeInQuintEx(float x) { return easeInQuint().solve(x); }
    static float easeInQuadEx(float x) { return easeInQuad().solve(x); }
    static float easeInSineEx(float x) { return easeInSine().solve(x); }
    static float easeOutBackEx(float x) { return easeOutBack().solve(x); }
    static float sunWinBoomEx(float x) { return sunWineBoom().solve(x); }
    static float easeOutExpoEx(float x) { return easeOutExpo().solve(x); }
    static float easeInOutBackEx(float x) { return easeInOutBack().solve(x); }
    static float easeInOutSineEx(float x) { return easeInOutSine().solve(x); }
    static float easeInOutCubicEx(float x) { return easeInOutCubic().solve(x); }
    static float easeOutBounceEx(float x) { return easeOutBounce().solve(x); }
    static float easeInElasticEx(float x) { return easeInElastic().solve(x); }
    static float easeInOutQuartEx(float x) { return easeInOutQuart().solve(x); }
};

} // namespace ringpath::framework
