#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <string_view>

namespace ringpath::game {

/// Shapes for developers, drawn with the debug lines over the world for one frame.
class GizmosTools {
public:
    static constexpr int MaxCirclePoints = 48;

    /// A circle in the x-z plane through `pointCount` points, at most `MaxCirclePoints`; nothing for none.
    static void DrawHorizontalCircle(Vector3 center, float radius, Color color, int pointCount);
    /// The diamond through the middles of the sides of a `size` rectangle in the x-y plane.
    static void DrawIsometric(Vector3 center, Vector2 size, Color color);
    /// Draws nothing: labels have no place among the lines.
    static void DrawLabel(Vector3 position, std::string_view text, Color color);
};

} // namespace ringpath::game
