/*
 * Fills a text layout from its fields at each draw and draws it in the node's plane, where 100
 * units of the layout make one world unit.
 */
#include "engine/render/world/TextMesh.h"

namespace ringpath::engine {
namespace {

constexpr float worldUnitsPerLength = 0.01f;

} // namespace

RINGPATH_REGISTER(TextMesh)

void TextMesh::Draw(DrawList& list, const WorldView& view) const
{
    layout.SetText(text);
    layout.SetBox(Rect::FromCorners(-box / 2.0f, box / 2.0f));
    // The colour goes in opaque, because the tint below carries the alpha.
    layout.SetStyle({.size = fontSize,
                     .color = color.WithAlpha(1),
                     .align = align,
                     .verticalAlign = verticalAlign,
                     .wrap = box.x > 0,
                     .bestFit = box.x > 0 && box.y > 0,
                     .minSize = fontSize / 2,
                     .outlineColor = outlineColor,
                     .outlineWidth = outlineWidth});

    // Its own colour is the letters' alone, and must not stain tags, emoji or the outline.
    Tint tint = view.tint;
    tint.color = view.groupColor.WithAlpha(tint.color.a);
    list.SetRestingScale(view.pixelsPerUnit * worldUnitsPerLength);
    layout.Draw(list, view.PlaneOf(*GetNode()) * Affine::At({}, worldUnitsPerLength), tint);
    // Other renderers draw into the same list afterwards, so the scale must not stay behind.
    list.SetRestingScale(1);
}

} // namespace ringpath::engine
