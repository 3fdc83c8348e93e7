#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <array>

namespace ringpath::engine {
class Image;
class Sprite;
struct DrawMesh;
} // namespace ringpath::engine

namespace ringpath::game {

/// Four lines across each axis of a rectangle and of a sprite's texture: the nine cells between them are drawn as
/// quads, each showing its cell of the sprite. The bar widgets move the lines to fill, cap or invert a slice.
class NineGrid {
public:
    /// The standard texture lines of the image's sprite, which it must have, and position lines still to be set.
    explicit NineGrid(const Image& image);

    /// Whether the image is a bar that fills from the left or the bottom, with a sprite to slice.
    static bool FillsStraight(const Image& image);

    /// The sprite's borders in the rectangle's units, shrunk together on an axis too short for both: left, bottom,
    /// right, top.
    static Vector4 GetAdjustedBorders(Vector4 border, const Rect& adjustedRect, const Rect& plainRect);
    /// Four corners from the bottom left, clockwise, with their texture coordinates.
    static void AddQuad(DrawMesh& mesh, Vector2 posMin, Vector2 posMax, Color color, Vector2 uvMin, Vector2 uvMax);

    /// Adds the nine quads, or eight without the centre, each offset by `origin`.
    void Emit(DrawMesh& mesh, Vector2 origin, bool center, Color color) const;

    /// The image's rectangle, and its sprite's borders and padding in the rectangle's units.
    Rect rect;
    Vector4 border;
    Vector4 padding;
    /// 0 for a horizontal fill, 1 for a vertical one.
    int filledAxis = 0;

    std::array<float, 4> x{};
    std::array<float, 4> y{};
    std::array<float, 4> u{};
    std::array<float, 4> v{};
};

} // namespace ringpath::game
