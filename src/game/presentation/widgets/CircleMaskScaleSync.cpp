/*
 * Writes the node's scale into its renderer's shader values on every update; until a renderer is
 * found on the node, each update looks for it again.
 */
#include "game/presentation/widgets/CircleMaskScaleSync.h"

#include "engine/render/world/WorldRenderer.h"
#include "engine/scene/Node.h"

namespace ringpath::game {

RINGPATH_REGISTER(CircleMaskScaleSync)

void CircleMaskScaleSync::OnUpdate()
{
    if (!targetRenderer)
        targetRenderer = GetNode()->Get<WorldRenderer>();
    if (!targetRenderer)
        return;
    const Vector3 scale = GetNode()->Scale();
    targetRenderer->SetFloat("_ObjectScaleX", scale.x);
    targetRenderer->SetFloat("_ObjectScaleY", scale.y);
}

} // namespace ringpath::game
