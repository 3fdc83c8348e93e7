/*
 * Checks cubic easing curves that run from (0, 0) to (1, 1) and are shaped by two control points.
 * Solving takes an x, finds the curve parameter t that yields it, and returns the y at that t, so
 * the epsilon for x also limits how exact y is. A table of the ready-made curves lets one test
 * compare their ends and their overshoot.
 */
#include "framework/geometry/Bezier.h"

#include "support/EngineTest.h"

namespace ringpath {
namespace {

struct Named {
    const char* name;
    float (*ease)(float);
    bool overshoots;
};

const Named curves[] = {
    {"easeOutQuint", &BezierTool::easeOutQuintEx, false},
    {"easeInQuint", &BezierTool::easeInQuintEx, false},
    {"easeInQuad", &BezierTool::easeInQuadEx, false},
    {"easeInSine", &BezierTool::easeInSineEx, false},
    {"easeOutBack", &BezierTool::easeOutBackEx, true},
    // Its first control point lies above 1, yet both coordinates rise all the way, so it only bursts out early.
    {"sunWineBoom", &BezierTool::sunWinBoomEx, false},
    {"easeOutExpo", &BezierTool::easeOutExpoEx, false},
    {"easeInOutBack", &BezierTool::easeInOutBackEx, true},
    {"easeInOutSine", &BezierTool::easeInOutSineEx, false},
    {"easeInOutCubic", &BezierTool::easeInOutCubicEx, false},
    {"easeOutBounce", &BezierTool::easeOutBounceEx, true},
    {"easeInElastic", &BezierTool::easeInElasticEx, true},
    {"easeInOutQuart", &BezierTool::easeInOutQuartEx, false},
};

class BezierTest : public EngineTest {};

TEST_F(BezierTest, TheCoefficientsComeFromTheControlPoints)
{
    // The control points are (0.23, 1) and (0.32, 1): cx = 3 * 0.23 = 0.69, bx = 3 * (0.32 - 0.23)
    // - 0.69 = -0.42, and ax = 1 - 0.69 + 0.42 = 0.73.
    const Bezier& curve = BezierTool::easeOutQuint();
    EXPECT_FLOAT_EQ(curve.cx, 0.69f);
    EXPECT_FLOAT_EQ(curve.bx, -0.42f);
    EXPECT_FLOAT_EQ(curve.ax, 0.73f);
    EXPECT_FLOAT_EQ(curve.cy, 3);
    EXPECT_FLOAT_EQ(curve.by, -3);
    EXPECT_FLOAT_EQ(curve.ay, 1);
    // The curve is built once and shared, so callers may hold the reference.
    EXPECT_EQ(&BezierTool::easeOutQuint(), &curve);
}

TEST_F(BezierTest, EveryCurveRunsFromZeroToOneAndTheOwnOnesOvershoot)
{
    for (const Named& curve : curves) {
        EXPECT_NEAR(curve.ease(0), 0, 0.02f) << curve.name;
        EXPECT_NEAR(curve.ease(1), 1, 0.02f) << curve.name;
        // Starting from the end values means that only an excursion outside 0 to 1 can move these
        // two. The 0.01 margin below keeps solver error from counting as one.
        float lowest = 0;
        float highest = 1;
        for (int step = 1; step < 100; ++step) {
            const float eased = curve.ease(static_cast<float>(step) / 100);
            lowest = std::min(lowest, eased);
            highest = std::max(highest, eased);
        }
        EXPECT_EQ(lowest < -0.01f || highest > 1.01f, curve.overshoots) << curve.name;
    }
}

TEST_F(BezierTest, SolvesAsCssEasesWithinItsEpsilon)
{
    // The CSS keyword "ease" is cubic-bezier(0.25, 0.1, 0.25, 1), which reaches 0.8024 halfway.
    const Bezier ease(0.25f, 0.1f, 0.25f, 1);
    EXPECT_NEAR(ease.solve(0.5f, 1e-6f), 0.8024f, 1e-3f);
    EXPECT_NEAR(ease.solve(0.5f), 0.8024f, 0.02f);
    // With these points x and y are the same polynomial in t, so solving must return its input.
    const Bezier linear(0, 0, 1, 1);
    for (const float x : {0.1f, 0.37f, 0.9f})
        EXPECT_NEAR(linear.solve(x, 1e-5f), x, 1e-4f) << x;
}

TEST_F(BezierTest, AnXOutsideTheCurveThatNewtonCannotSettleIsClamped)
{
    // x = t² near the origin, whose slope vanishes where Newton's first step lands from -1.
    const Bezier square(0, 0, 1.0f / 3, 1);
    // From t = -1 the error t² + 1 is 2 and the slope is -2, so the step lands on t = 0. The
    // wanted x lies below the curve, hence the lower end.
    EXPECT_EQ(square.solveCurveX(-1, 0.01f), 0);
}

TEST_F(BezierTest, AnEpsilonBelowTheResolutionOfFloatsStillEnds)
{
    const Bezier& curve = BezierTool::easeInOutBack();
    for (const float x : {0.3f, 0.5f, 0.77f}) {
        // With an epsilon of 0 the search may never hit x exactly, so it needs another way to stop
        // or this call would hang.
        const float t = curve.solveCurveX(x, 0);
        EXPECT_NEAR(curve.sampleCurveX(t), x, 1e-5f) << x;
    }
}

TEST_F(BezierTest, APointOfACubicWeighsItsFourPoints)
{
    const Vector3 p0(0, 0, 0), p1(8, 0, 0), p2(8, 8, 0), p3(0, 8, 8);
    EXPECT_EQ(Bezier::CalculateBezierPoint(0, p0, p1, p2, p3), p0);
    EXPECT_EQ(Bezier::CalculateBezierPoint(1, p0, p1, p2, p3), p3);
    // At one half the weights are 1/8, 3/8, 3/8 and 1/8, so x = 3 + 3, y = 3 + 1 and z = 1.
    EXPECT_EQ(Bezier::CalculateBezierPoint(0.5f, p0, p1, p2, p3), Vector3(6, 4, 1));
}

} // namespace
} // namespace ringpath
