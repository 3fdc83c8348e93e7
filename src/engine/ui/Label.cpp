#include "engine/ui/Label.h"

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

void Label::SetGradient(const Gradient& newGradient)
{
    gradient = newGradient;
    isTextStale = true;
}

void Label::SetGlyphOffset(int index, Vector2 offset)
{
    GetLayout();
    layout.SetGlyphOffset(index, offset);
}

Extent Label::Measure(Axis axis, float width) const
{
    const float length = axis == AxisX ? PreferredWidth() : PreferredHeight(width);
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
            .gradientBottom = gradient.bottom};
}

const TextLayout& Label::GetLayout() const
{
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
    GetLayout().Draw(list, toScreen, {tint.color.WithAlpha(tint.color.a * Alpha()), tint.dark});
}

} // namespace ringpath::engine
