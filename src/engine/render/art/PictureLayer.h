#pragma once

#include "engine/core/Ref.h"
#include "engine/render/art/Shape.h"

#include <string>

namespace ringpath::engine {

class Sprite;

/// One layer of a sprite: a source, centred in the sprite's box and as large as fits, then coloured and placed.
struct PictureLayer {
    // The source: one of these four.
    std::string emoji;
    /// Another sprite, such as an ".svg" or ".png" file.
    OptionalRef<Sprite> sprite;
    /// A whole drawing, or only its elements in the sprite's own pixels, y down.
    std::string svg;
    std::optional<Shape> shape;

    // Its colours, changed in this order.
    /// Degrees around the colour wheel, from red towards green.
    float hue = 0;
    float saturation = 1;
    float brightness = 1;
    /// Paints it all in this colour and keeps its light and shade; the alpha says how fully.
    std::optional<Color> recolor;
    /// Multiplies.
    Color tint = Color::white;

    // Its place, changed in this order about its centre.
    bool mirror = false;
    Vector2 scale{1};
    /// Degrees, anticlockwise.
    float rotate = 0;
    /// In sprite pixels, y up.
    Vector2 offset;

    int SourceCount() const;
    /// Throws `Error` for a layer that cannot be drawn.
    void OnLoaded() const;
    /// The size that the source has by itself, or else `box`.
    Vector2 NaturalSize(Vector2 box) const;
    /// The canvas shows the whole box.
    void PaintOn(Picture& canvas, Vector2 box) const;

    RINGPATH_RECORD(PictureLayer, emoji, sprite, svg, shape, hue, saturation, brightness, recolor, tint, mirror, scale,
                    rotate, offset)

private:
    Picture RasterizeSource(Vector2 box, Vector2Int pixels) const;
    void Grade(Picture& picture) const;
};

} // namespace ringpath::engine
