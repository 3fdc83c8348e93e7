#pragma once

#include "engine/render/world/WorldRenderer.h"

namespace ringpath::engine {

class Sprite;

/// Fills the screen behind the world, wherever the camera is: a gradient, and over it a sprite that is scaled until it
/// covers the screen.
class Backdrop : public WorldRenderer {
public:
    Backdrop() { sortingOrder = -1000; }

    Color top = Color::clear;
    Color bottom = Color::clear;
    OptionalRef<Sprite> sprite;

    void RasterizeAhead(const WorldView& view) const override;

private:
    void Draw(DrawList& list, const WorldView& view) const override;
    /// The sprite's size once it covers the screen.
    Vector2 Covered(Vector2 screen) const;

    mutable DrawMesh mesh;

    RINGPATH_FIELDS(Backdrop, WorldRenderer, top, bottom, sprite)
};

} // namespace ringpath::engine
