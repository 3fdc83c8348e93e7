#include "engine/render/world/SpriteRenderer.h"

#include "engine/render/Sprite.h"

namespace ringpath::engine {

RINGPATH_REGISTER(SpriteRenderer)

void SpriteRenderer::Draw(DrawList& list, const WorldView& view) const
{
    if (sprite)
        sprite->Draw(list, view.PlaneOf(*GetNode()) * Affine::Stretch({flipX ? -1 : 1, 1}), view.tint);
}

} // namespace ringpath::engine
