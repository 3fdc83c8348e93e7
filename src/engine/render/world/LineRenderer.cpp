/*
 * Draws a ribbon through its points, which go through the node's transform unless they are already
 * in the world.
 */
#include "engine/render/world/LineRenderer.h"

#include "engine/scene/Node.h"

namespace ringpath::engine {

RINGPATH_REGISTER(LineRenderer)

void LineRenderer::Draw(DrawList& list, const WorldView& view) const
{
    DrawRibbon(list, view, points, worldSpace ? view.unturned : view.worldToScreen * GetNode()->LocalToWorld());
}

} // namespace ringpath::engine
