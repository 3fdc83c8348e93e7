#pragma once

#include "engine/core/Vector.h"

namespace ringpath::engine {

/// Where the game's portrait area lies in a window: as large as fits, and centred between bars. A window measures in
/// points from its top left corner; on a dense display a point is more than one pixel.
class Viewport {
public:
    Viewport(Vector2Int windowPoints, Vector2Int windowPixels);

    /// The size in points of a new window on a desktop with so much room.
    static Vector2Int SizeThatFits(Vector2Int desktop);

    /// In pixels, and never less than one.
    Vector2Int Size() const { return size; }
    /// In pixels from the window's bottom left corner.
    Vector2Int Corner() const { return corner; }
    Vector2 WindowPoints() const { return points; }

    Vector2 ToScreen(Vector2 windowPoint) const;
    /// The result's least corner is its top left one.
    Rect ToWindow(const Rect& screenRect) const;
    bool Contains(Vector2 screenPoint) const { return Rect::FromCorners({}, size).Contains(screenPoint); }

private:
    Vector2 points;
    Vector2 pixels;
    Vector2Int size;
    Vector2Int corner;
};

} // namespace ringpath::engine
