#pragma once

#include "engine/core/Fields.h"
#include "engine/render/Picture.h"

#include <optional>

namespace ringpath::engine {

/// A rounded rectangle with a gradient, a border and a shadow: what panels, buttons and bars are made of. It fills
/// its box, less the room that its shadow and blur need. Lengths are in sprite pixels.
struct Shape {
    /// Half the shorter side, or more, gives a pill or a disc.
    float radius = 0;
    Color fill = Color::white;
    /// When given, the fill runs from `fill` at the top to this.
    std::optional<Color> fillBottom;
    Color border = Color::black;
    /// The border lies inside the outline.
    float borderWidth = 0;
    /// Softens the outline by this much on either side, as for a glow.
    float blur = 0;
    Color shadow = Color::clear;
    Vector2 shadowOffset;
    float shadowBlur = 0;

    /// The part of a box that its corners and edges take: left, bottom, right, top.
    Vector4 Slices(Vector2 box) const;
    Picture Rasterize(Vector2 box, Vector2Int pixels) const;

    RINGPATH_RECORD(Shape, radius, fill, fillBottom, border, borderWidth, blur, shadow, shadowOffset, shadowBlur)

private:
    Vector4 Margins() const;
};

} // namespace ringpath::engine
