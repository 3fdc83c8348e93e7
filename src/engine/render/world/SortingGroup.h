#pragma once

#include "engine/render/world/WorldRenderer.h"

namespace ringpath::engine {

/// Makes the renderers on and below its node sort as one, as the parts of a cut-out figure must. Among themselves they
/// go by `sortingOrder`, then in the order of the tree. Its colours and `faceCamera` hold for all of them.
class SortingGroup : public WorldRenderer {
    void Draw(DrawList& list, const WorldView& view) const override;

    RINGPATH_FIELDS(SortingGroup, WorldRenderer)
};

} // namespace ringpath::engine
