/*
 * Computes the corners of simple shapes and draws them as closed loops of debug lines.
 */
#include "GizmosTools.h"

#include "engine/core/Error.h"
#include "engine/render/world/DebugLines.h"

#include <array>
#include <cmath>

namespace ringpath::game {
namespace {

// The remainder leads the last point back to the first, so four points give four lines. An empty
// list never reaches the division.
void DrawLoop(std::span<const Vector3> points, Color color)
{
    for (std::size_t i = 0; i < points.size(); ++i)
        DebugLines::Add(points[i], points[(i + 1) % points.size()], color);
}

} // namespace

void GizmosTools::DrawHorizontalCircle(Vector3 center, float radius, Color color, int pointCount)
{
    if (pointCount <= 0)
        return;
    // The array holds MaxCirclePoints, so the count is checked before the loop writes to it.
    Require(pointCount <= MaxCirclePoints, "a debug circle has at most 48 points");
    std::array<Vector3, MaxCirclePoints> points;
    for (int i = 0; i < pointCount; ++i) {
        // The angle stops short of a full turn, as DrawLoop closes the circle. With four points, i
        // = 1 gives a quarter turn.
        const float t = static_cast<float>(i) / static_cast<float>(pointCount) * 2 * 3.1415927f;
        points[i] = center + Vector3(std::cos(t) * radius, 0, std::sin(t) * radius);
    }
    DrawLoop(std::span(points).first(static_cast<std::size_t>(pointCount)), color);
}

void GizmosTools::DrawIsometric(Vector3 center, Vector2 size, Color color)
{
    // The corners go round in order; swapping two would cross the lines.
    const std::array<Vector3, 4> corners{
        Vector3(center.x, center.y + size.y / 2, center.z), Vector3(center.x + size.x / 2, center.y, center.z),
        Vector3(center.x, center.y - size.y / 2, center.z), Vector3(center.x - size.x / 2, center.y, center.z)};
    DrawLoop(corners, color);
}

void GizmosTools::DrawLabel(Vector3, std::string_view, Color) {}

} // namespace ringpath::game
