/*
 * Draws its sprite, and rasterizes it ahead, through one shared transform, so that both agree on
 * scale and flip.
 */
#include "engine/render/world/SpriteRenderer.h"

#include "engine/render/Sprite.h"

namespace ringpath::engine {

RINGPATH_REGISTER(SpriteRenderer)

void SpriteRenderer::Draw(DrawList& list, const WorldView& view) const
{
    if (sprite)
        sprite->Draw(list, ToScreen(view), view.tint);
}

void SpriteRenderer::RasterizeAhead(const WorldView& view) const
{
    if (sprite)
        sprite->RasterizeAhead(ToScreen(view));
}

Affine SpriteRenderer::ToScreen(const WorldView& view) const
{
    // The flip applies first, so it mirrors the sprite about its pivot.
    return view.PlaneOf(*GetNode()) * Affine::Stretch({flipX ? -1 : 1, 1});
}

} // namespace ringpath::engine
