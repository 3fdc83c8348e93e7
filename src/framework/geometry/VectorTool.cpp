/*
 * Measures, turns and snaps 2D directions, and packs a float into four channels. The angle between
 * two vectors has no sign, so the sign of their cross product supplies the side: negative is
 * clockwise. Snapping turns the clockwise angle from up into a sector number that indexes a
 * direction table, so the tables must stay clockwise from up and match the sector width.
 */
#include "framework/geometry/VectorTool.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace ringpath::framework {
namespace {

/// Truncates first, as the tables are indexed.
int Sector(float degrees, float offset, float width, int count)
{
    // The remainder folds the end of the circle back onto up: 350° with offset 22.5 and width 45
    // gives 8.27, so 8, then entry 0.
    return TruncateToInt((degrees + offset) / width) % count;
}

} // namespace

const std::array<Vector2, 8>& VectorTool::EightDir()
{
    static constexpr float d = 0.70710678f;
    static constexpr std::array<Vector2, 8> table{
        {{0, 1}, {d, d}, {1, 0}, {d, -d}, {0, -1}, {-d, -d}, {-1, 0}, {-d, d}}};
    return table;
}

const std::array<Vector2, 12>& VectorTool::twelveDir()
{
    static const std::array<Vector2, 12> table = [] {
        std::array<Vector2, 12> directions;
        const std::array<Vector2, 4> axes{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
        // Entry 4 is axis 1, (1, 0), turned by 30°. Starting each quarter from its own axis keeps
        // rounding from building up.
        for (int i = 0; i < 12; ++i)
            directions[i] = VectorClockwiseRotate(axes[i / 3], ToPi(30.0f * static_cast<float>(i % 3)));
        return directions;
    }();
    return table;
}

Vector4 VectorTool::EncodeFloatRGBA(float val)
{
    const auto fraction = [](float v) {
        const auto wide = static_cast<double>(v);
        return static_cast<float>(wide - std::trunc(wide));
    };
    // The factors are powers of 255. Each of the first three channels then drops the share that
    // the next one carries: 0.5 leaves 0.5 - 0.5 / 255 = 127 / 255 in the first.
    const Vector4 f(fraction(val), fraction(255 * val), fraction(65025 * val), fraction(16581375 * val));
    constexpr float step = 1.0f / 255;
    return {f.x - f.y * step, f.y - f.z * step, f.z - f.w * step, f.w - f.w * step};
}

Vector2 VectorTool::VectorClockwiseRotate(Vector2 sender, float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {sender.x * c + sender.y * s, sender.y * c - sender.x * s};
}

Vector2 VectorTool::VectorEllipticalRotate(Vector2 sender, float angle, float a, float b)
{
    // Dividing by the semi-axes makes the ellipse a unit circle, so `angle` is measured on that
    // circle. Both semi-axes must be nonzero.
    const Vector2 turned = VectorClockwiseRotate({sender.x / a, sender.y / b}, angle);
    return {turned.x * a, turned.y * b};
}

float VectorTool::AngleBetweenVectors(Vector2 vector1, Vector2 vector2)
{
    // Rounding can carry the cosine of opposite directions past -1, which must still read as 180.
    const float lengths = std::sqrt(glm::dot(vector1, vector1) * glm::dot(vector2, vector2));
    // The negated test also catches a NaN length.
    if (!(lengths >= 1e-15f))
        return 0;
    return ToAng(std::acos(Clamp(glm::dot(vector1, vector2) / lengths, -1, 1)));
}

float VectorTool::ClockwiseAngle(Vector2 start, Vector2 end)
{
    const float angle = AngleBetweenVectors(start, end);
    // From up, right has a cross of -1 and gives 90; left has 1 and gives 270.
    return Cross(start, end) < 0 ? angle : 360 - angle;
}

Vector2 VectorTool::RotateTo(Vector2 from, Vector2 to, float angleLimit)
{
    const float angle = AngleBetweenVectors(to, from);
    if (angle == 0)
        return from;
    // The smaller angle prevents overshooting. A cross of 0, as for exact opposites, turns
    // anticlockwise.
    const float turn = ToPi(std::min(angleLimit, angle));
    return VectorClockwiseRotate(from, Cross(from, to) < 0 ? turn : -turn);
}

Vector2 VectorTool::ToEightDir(Vector2 dir)
{
    return EightDir()[Sector(ClockwiseAngle({0, 1}, dir), 22.5f, 45, 8)];
}

Vector2 VectorTool::ToEightDirForAI(Vector2 dir)
{
    // Without the half-sector offset, 44° stays at up, where `ToEightDir` gives the diagonal.
    return EightDir()[Sector(ClockwiseAngle({0, 1}, dir), 0, 45, 8)];
}

Vector2 VectorTool::ToTwelveDir(Vector2 dir)
{
    return twelveDir()[Sector(ClockwiseAngle({0, 1}, dir), 15, 30, 12)];
}

void VectorTool::LockAt2D(Node& source, Vector2 direction)
{
    const Vector2 facing = Normalized(direction);
    const float angle = AngleBetweenVectors({0, 1}, facing);
    // Right has a cross of -1 and gives -90 about z; the x and y angles are overwritten with 0.
    source.SetEuler({0, 0, Cross({0, 1}, facing) >= 0 ? angle : -angle});
}

} // namespace ringpath::framework
