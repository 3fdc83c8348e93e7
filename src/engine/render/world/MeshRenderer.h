#pragma once

#include "engine/render/world/WorldRenderer.h"

namespace ringpath::engine {

/// Shows the mesh of its node's `MeshFilter` with its material: both sides of each triangle, the far ones first.
class MeshRenderer : public WorldRenderer {
    void Draw(DrawList& list, const WorldView& view) const override;

    // Kept only for their memory.
    mutable DrawMesh onScreen;
    mutable std::vector<std::pair<float, std::size_t>> byDistance;

    RINGPATH_FIELDS(MeshRenderer, WorldRenderer)
};

} // namespace ringpath::engine
