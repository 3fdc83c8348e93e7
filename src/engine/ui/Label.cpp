/*
 * Keeps a text's settings apart from its layout, and brings the layout up to date only when
 * something asks for it. A change of text, style or box raises a stale flag; `GetLayout` clears
 * the flags and passes the changes on, and measuring, bounds and painting all go through it.
 */
#include "engine/ui/Label.h"

#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <span>

namespace ringpath::engine {

RINGPATH_REGISTER(Label)

void Label::SetText(std::string_view newText)
{
    if (text == newText)
        return;
    text = newText;
    isTextStale = true;
    MarkLayoutChanged();
}

// Marks no layout change, since colours alter no measure.
void Label::SetGradient(const Gradient& newGradient)
{
    gradient = newGradient;
    isTextStale = true;
}

void Label::SetGlyphOffset(int index, Vector2 offset)
{
    // Pending text goes in first, so that the index counts the characters of the present text.
    GetLayout();
    layout.SetGlyphOffset(index, offset);
}

Extent Label::Measure(Axis axis, float width) const
{
    const float length = axis == AxisX ? PreferredWidth() : PreferredHeight(width);
    // A wrapped text 300 wide prefers 300 but accepts a width of 0; its height can shrink only
    // with `bestFit`.
    const bool canShrink = bestFit || (axis == AxisX && wrap);
    return {.min = canShrink ? 0 : length, .preferred = length};
}

TextStyle Label::Style() const
{
    // Alpha is left to the tint, so that fading builds no glyphs anew and takes the outline and the tags with it.
    return {.size = size,
            .color = ShownColor(),
            .align = align,
            .verticalAlign = verticalAlign,
            .lineSpacing = lineSpacing,
            .wrap = wrap,
            .richText = richText,
            .bestFit = bestFit,
            .minSize = minSize,
            .outlineColor = outlineColor,
            .outlineWidth = outline,
            .dilation = dilation,
            .gradientTop = gradient.top,
            .gradientBottom = gradient.bottom,
            .darkPlate = plates.dark,
            .lightPlate = plates.light,
            .plateGround = plates.ground,
            .platePadding = plates.padding};
}

const TextLayout& Label::GetLayout() const
{
    // A state colour raises no flag, so the colour is compared too. The exchange stands first,
    // because after `||` a changed colour would skip it and leave the flag set for a second
    // rebuild.
    if (std::exchange(isTextStale, false) || layout.Style().color != ShownColor()) {
        layout.SetText(text);
        layout.SetStyle(Style());
    }
    if (std::exchange(isBoxStale, false))
        layout.SetBox(LocalRect());
    return layout;
}

Rect Label::DrawnBounds()
{
    return text.empty() ? Rect() : GetLayout().Bounds();
}

void Label::Paint(DrawList& list, const Affine& toScreen, const Tint& tint)
{
    const Tint faded{tint.color.WithAlpha(tint.color.a * Alpha()), tint.dark};
    const TextLayout& drawn = GetLayout();
    if (plates.sprite && !text.empty() && faded.color.a > 0) {
        const Sprite& shape = *plates.sprite;
        const std::span<const TextLayout::PlateArea> laidOut = drawn.Plates();
        // The meshes are in the label's own units and leave out the tint, so moving or fading the
        // label makes none anew.
        if (meshedShape != plates.sprite || !std::ranges::equal(laidOut, meshedPlates)) {
            meshedShape = plates.sprite;
            meshedPlates.assign(laidOut.begin(), laidOut.end());
            plateMeshes.clear();
            for (const TextLayout::PlateArea& plate : meshedPlates) {
                DrawMesh& mesh = plateMeshes.emplace_back();
                Strip columns(plate.rect.x, plate.rect.Max().x);
                Strip rows(plate.rect.y, plate.rect.Max().y);
                columns.Slice(shape, AxisX, /*pixelsPerUnit=*/1, /*tiled=*/false);
                rows.Slice(shape, AxisY, /*pixelsPerUnit=*/1, /*tiled=*/false);
                AddGrid(mesh, columns, rows, /*center=*/true, plate.color);
            }
        }
        for (const DrawMesh& mesh : plateMeshes)
            shape.DrawSliced(list, mesh, /*unitsPerPixel=*/1, toScreen, faded);
    }
    // Comes after the plates so that the text lies on them; the layout draws its own plates only
    // when there is no sprite to shape them.
    drawn.Draw(list, toScreen, faded, /*withPlates=*/!plates.sprite);
}

} // namespace ringpath::engine
