/*
 * Paints in screen coordinates, using only the tint of the view; drawing and rasterising ahead
 * both size the sprite through `Covered`.
 */
#include "engine/render/world/Backdrop.h"

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Backdrop)

void Backdrop::Draw(DrawList& list, const WorldView& view) const
{
    const Vector2 screen = list.ScreenSize();
    if (top.a > 0 || bottom.a > 0) {
        const DrawList::Quad gradient(Rect::FromCorners({}, screen), Atlas::Instance().White(), top, bottom);
        list.Add({&gradient, 1}, {}, view.tint);
    }
    if (sprite) {
        const Vector2 covered = Covered(screen);
        mesh.Clear();
        mesh.AddQuad(Rect::FromCorners((screen - covered) / 2.0f, (screen + covered) / 2.0f));
        sprite->DrawStretched(list, mesh, covered, {}, view.tint);
    }
}

void Backdrop::RasterizeAhead(const WorldView&) const
{
    if (sprite)
        sprite->RasterizeAheadStretched(Covered(Screen::Size()), {});
}

Vector2 Backdrop::Covered(Vector2 screen) const
{
    const Vector2 ratio = screen / sprite->Size();
    // The larger ratio leaves no gap: a 200 by 200 sprite on a 1000 by 500 screen becomes 1000 by
    // 1000, and `Draw` centres it, so 250 hang over above and below.
    return sprite->Size() * std::max(ratio.x, ratio.y);
}

} // namespace ringpath::engine
