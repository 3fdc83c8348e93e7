#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Vector.h"

namespace ringpath::engine {

enum class TextAlign { Left, Center, Right };
RINGPATH_ENUM(TextAlign, Left, Center, Right)

enum class VerticalAlign { Top, Middle, Bottom };
RINGPATH_ENUM(VerticalAlign, Top, Middle, Bottom)

/// How a text is set. Lengths are in the units of its box.
struct TextStyle {
    /// The height of a Chinese character's square.
    float size = 36;
    Color color = Color::white;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// Multiplies the distance between lines, which is 1.2 times the size.
    float lineSpacing = 1;
    bool wrap = true;
    /// Whether tags are read.
    bool richText = true;

    /// Shrinks the text, down to `minSize`, until it fits its box.
    bool bestFit = false;
    float minSize = 20;

    Color outlineColor = Color::black;
    float outlineWidth = 0;
    /// Thickens each stroke by this much on either side; negative thins it.
    float dilation = 0;
    /// These multiply the colour at the top and at the bottom of each line.
    Color gradientTop = Color::white;
    Color gradientBottom = Color::white;
    /// When both are given, each line lies on one of them: on the dark one when all its colours read there, and
    /// otherwise on the light one, where the named colours of its tags take their tones for light panels. A line
    /// whose colours read on `plateGround`, what lies behind the text, if it is given, lies on neither.
    Color darkPlate = Color::clear;
    Color lightPlate = Color::clear;
    Color plateGround = Color::clear;
    /// How far a plate reaches beyond its lines on each side.
    Vector2 platePadding;

    bool HasPlates() const { return darkPlate.a > 0 && lightPlate.a > 0; }

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

} // namespace ringpath::engine
