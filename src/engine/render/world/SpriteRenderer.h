#pragma once

#include "engine/render/world/WorldRenderer.h"

namespace ringpath::engine {

class Sprite;

/// Shows a sprite in its node's x-y plane, with the pivot at the node.
class SpriteRenderer : public WorldRenderer {
public:
    OptionalRef<Sprite> sprite;
    bool flipX = false;

    void RasterizeAhead(const WorldView& view) const override;

private:
    void Draw(DrawList& list, const WorldView& view) const override;
    Affine ToScreen(const WorldView& view) const;

    RINGPATH_FIELDS(SpriteRenderer, WorldRenderer, sprite, flipX)
};

} // namespace ringpath::engine
