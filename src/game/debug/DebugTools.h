#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <span>
#include <string_view>

namespace ringpath::game {

/// Text for developers, in the world, written with the debug lines: capitals, digits and a few signs, each a few
/// strokes in a unit cell. Other characters are drawn as an A.
class DebugTools {
public:
    /// How far the pen moves on after a character, in `size`.
    static constexpr float Advance = 0.6f;

    /// Upper-cased; a line feed goes back to the start and up by `size`, a space only moves the pen.
    static void DebugDrawText(std::string_view text, Vector3 position, Color color, float size, float duration);
    static void DebugDrawChar(char32_t character, Vector3 position, Color color, float size, float duration);
    /// Draws the polyline through points (x, y, 0) given as a flat list of coordinates, `size` times larger.
    static void DebugDrawLines(Vector3 position, Color color, float size, float duration,
                               std::span<const float> points);
    static void DebugDrawLines(Vector3 position, Color color, float size, float duration,
                               std::span<const Vector3> points);
};

} // namespace ringpath::game
