/*
 * Checks the 2D direction helpers, which measure angles clockwise from up, together with float
 * packing and small component setters. Angles are in degrees for the angle and RotateTo functions
 * but in radians for the two rotate functions, so tests convert with ToPi where needed. Most
 * expected directions are compared with a small tolerance, as they pass through sine and cosine.
 */
#include "framework/geometry/VectorTool.h"

#include "support/EngineTest.h"

namespace ringpath {
namespace {

constexpr Vector2 up{0, 1};
constexpr float d = 0.70710678f;

/// The direction that many degrees clockwise of up.
Vector2 Clockwise(float degrees)
{
    // Sine gives x and cosine gives y because 0 degrees is up: 0 yields (0, 1) and 90 yields (1,
    // 0).
    return {std::sin(VectorTool::ToPi(degrees)), std::cos(VectorTool::ToPi(degrees))};
}

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what = "")
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

TEST(VectorToolTest, TheSignOfZeroIsZero)
{
    EXPECT_EQ(VectorTool::Normal(0.0f), 0);
    EXPECT_EQ(VectorTool::Normal(-0.0f), 0);
    EXPECT_EQ(VectorTool::Normal(0.001f), 1);
    EXPECT_EQ(VectorTool::Normal(-3), -1);
}

TEST(VectorToolTest, ClockwiseAnglesRunFromUpAndGive360ForTheSameDirection)
{
    struct Case {
        Vector2 end;
        float angle;
    };
    // The same direction, and also a zero vector, gives 360 rather than 0. Since IsClockwise means
    // an angle below 180, neither counts as clockwise, nor does the exact opposite.
    for (const auto& [end, angle] :
         {Case{{1, 0}, 90}, {{-1, 0}, 270}, {{0, 1}, 360}, {{0, -1}, 180}, {{0, 0}, 360}, {{1, 1}, 45}}) {
        EXPECT_NEAR(VectorTool::ClockwiseAngle(up, end), angle, 1e-4f) << end.x << "," << end.y;
        EXPECT_EQ(VectorTool::IsClockwise(up, end), angle < 180) << end.x << "," << end.y;
    }
}

TEST(VectorToolTest, OppositeVectorsAreAHalfTurnApartDespiteRounding)
{
    for (int i = 1; i < 200; ++i) {
        for (int j = 1; j < 50; ++j) {
            const Vector2 a(static_cast<float>(i) * 0.37f, static_cast<float>(j) * 1.13f);
            // Rounding can push the cosine of opposite vectors just below -1, where an arc cosine
            // is NaN. A NaN would fail the comparison below as well.
            const float angle = VectorTool::AngleBetweenVectors(a, a * -(0.3f + static_cast<float>(j) * 0.1f));
            ASSERT_GT(angle, 179.9f) << i << " " << j;
        }
    }
    EXPECT_EQ(VectorTool::AngleBetweenVectors({0, 0}, up), 0);
}

TEST(VectorToolTest, SnapsDirectionsToTheTables)
{
    struct Case {
        Vector2 direction;
        Vector2 eight;
        Vector2 forAI;
        Vector2 twelve;
    };
    // ToEightDir and ToTwelveDir pick the nearest entry, while ToEightDirForAI goes back to the
    // last multiple of 45 degrees. So 44 degrees gives the diagonal for the first but up for the
    // AI version, and 350 gives up but 315 degrees for the AI version. A zero vector counts as up.
    for (const auto& [direction, eight, forAI, twelve] : {
             Case{{1, 0.9f}, {d, d}, {d, d}, {0.8660254f, 0.5f}},
             {{1, 0.3f}, {1, 0}, {d, d}, {0.8660254f, 0.5f}},
             {{0, 0}, {0, 1}, {0, 1}, {0, 1}},
             {Clockwise(44), {d, d}, {0, 1}, {0.5f, 0.8660254f}},
             {Clockwise(46), {d, d}, {d, d}, {0.8660254f, 0.5f}},
             {Clockwise(350), {0, 1}, {-d, d}, {0, 1}},
         }) {
        const std::string what = std::to_string(direction.x) + "," + std::to_string(direction.y);
        EXPECT_EQ(VectorTool::ToEightDir(direction), eight) << what;
        EXPECT_EQ(VectorTool::ToEightDirForAI(direction), forAI) << what;
        ExpectNear(VectorTool::ToTwelveDir(direction), twelve, what);
    }
    for (int i = 0; i < 12; ++i)
        ExpectNear(VectorTool::twelveDir()[i], Clockwise(30.0f * static_cast<float>(i)), std::to_string(i));
}

TEST(VectorToolTest, TurnsTowardsATargetByAtMostTheLimit)
{
    ExpectNear(VectorTool::RotateTo(up, {1, 0}, 30), {0.5f, 0.8660254f});
    ExpectNear(VectorTool::RotateTo(up, {1, 0}, 200), {1, 0});
    // The vector keeps its own length of 3; the target supplies only a direction, and the turn
    // goes the shorter way.
    ExpectNear(VectorTool::RotateTo(up * 3.0f, {-1, 0}, 90), {-3, 0});
    // Already aligned, so the vector comes back exactly, although the clockwise angle here would
    // be 360.
    EXPECT_EQ(VectorTool::RotateTo(up, {0, 5}, 10), up);

    ExpectNear(VectorTool::VectorClockwiseRotate({1, 0}, VectorTool::ToPi(90)), {0, -1});
    // The half axes are 2 and 1, so a quarter turn leads from the end of one axis to the end of
    // the other and the length changes with it.
    ExpectNear(VectorTool::VectorEllipticalRotate({2, 0}, VectorTool::ToPi(90), 2, 1), {0, -1});
    ExpectNear(VectorTool::VectorEllipticalRotate({0, 1}, VectorTool::ToPi(90), 2, 1), {2, 0});
}

TEST(VectorToolTest, PacksAFloatIntoFourChannels)
{
    // The multipliers 1, 255, 255² and 255³ are odd, so 0.5 leaves a fraction of 0.5 in all four
    // channels. Each then gives up 1/255 of a channel, the share carried by the next one.
    constexpr float half = 0.5f - 0.5f / 255;
    EXPECT_EQ(VectorTool::EncodeFloatRGBA(0.5f), Vector4(half, half, half, half));
    EXPECT_EQ(VectorTool::EncodeFloatRGBA(0), Vector4(0));
    const Vector4 packed = VectorTool::EncodeFloatRGBA(0.3f);
    // Decoding weighs the channels by falling powers of 1/255 and adds them up.
    EXPECT_NEAR(glm::dot(packed, Vector4(1, 1 / 255.0f, 1 / 65025.0f, 1 / 16581375.0f)), 0.3f, 1e-6f);
}

TEST(VectorToolTest, RoundsUpToCellsAndReplacesComponents)
{
    // Rounds towards positive infinity, so -1.5 becomes -1.
    EXPECT_EQ(VectorTool::ToIntVector2({1.2f, -1.5f}), IntVector2(2, -1));
    EXPECT_EQ(VectorTool::OffsetY(Vector3(1, 2, 3), 5), Vector3(1, 7, 3));
    EXPECT_EQ(VectorTool::SetX(Vector2(1, 2), 9), Vector2(9, 2));
    EXPECT_EQ(VectorTool::Offset(Vector2(1, 2), 1), Vector2(2, 3));
    // The vector's y goes into z, and the second argument becomes the height.
    EXPECT_EQ(VectorTool::ToVector3XZ({1, 2}, 5), Vector3(1, 5, 2));
    EXPECT_EQ(VectorTool::SetAlpha(Color::red, 0.5f), Color(1, 0, 0, 0.5f));
}

class VectorToolNodeTest : public EngineTest {};

TEST_F(VectorToolNodeTest, FacesANodeAlongADirectionInThePlane)
{
    const Ref<Node> arrow = Node::Create("Arrow");
    VectorTool::LockAt2D(*arrow, {3, 0});
    // The node's own up axis is what gets pointed along the direction.
    ExpectNear(Vector2(arrow->Rotation() * Vector3(0, 1, 0)), {1, 0});
    VectorTool::LockAt2D(*arrow, {-1, -1});
    ExpectNear(Vector2(arrow->Rotation() * Vector3(0, 1, 0)), {-d, -d});
    VectorTool::LockAt2D(*arrow, {0, 0});
    // A zero direction resets the rotation instead of keeping the previous one.
    EXPECT_NEAR(arrow->Euler().z, 0, 1e-4f);
}

} // namespace
} // namespace ringpath
