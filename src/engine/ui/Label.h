#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace ringpath::engine {

/// A text in a rectangle. Every measure is true as soon as the text is set. It catches no pointer unless told to.
class Label : public Graphic {
public:
    /// These multiply the colour at the top and at the bottom of each line.
    struct Gradient {
        Color top = Color::white;
        Color bottom = Color::white;
        RINGPATH_RECORD(Gradient, top, bottom)
    };

    /// For a text whose colours are set by code and read on no one panel: each line lies on the dark plate when all
    /// its colours read there, and otherwise on the light one; a line that reads on `ground`, when that is given,
    /// lies on neither. Without both plates, the lines lie on what is behind them. Consecutive lines on the same
    /// plate share it; it reaches `padding` beyond them, in the shape of `sprite`, sliced and tinted in the plate's
    /// colour, or square without one.
    struct Plates {
        Color dark = Color::clear;
        Color light = Color::clear;
        Color ground = Color::clear;
        Vector2 padding;
        OptionalRef<Sprite> sprite;
        RINGPATH_RECORD(Plates, dark, light, ground, padding, sprite)
    };

    Label() { SetPointerTarget(false); }

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);

    float FontSize() const { return size; }
    void SetFontSize(float newSize) { Restyle(size, newSize); }
    void SetAlign(TextAlign newAlign) { Restyle(align, newAlign); }
    void SetVerticalAlign(VerticalAlign newAlign) { Restyle(verticalAlign, newAlign); }
    void SetWrap(bool wraps) { Restyle(wrap, wraps); }
    /// Whether colour and size tags are read.
    void SetRichText(bool readsTags) { Restyle(richText, readsTags); }
    void SetOutlineColor(Color newColor) { Restyle(outlineColor, newColor); }
    /// Drawn in place of its colour, at its colour's alpha, while a control shows a state with it; clear for none. The
    /// colour stays the game's.
    void SetStateColor(Color replacement) { stateColor = replacement; }
    /// What its text is drawn in, but for alpha, which is left to the tint.
    Color ShownColor() const { return (stateColor.a > 0 ? stateColor : GetColor()).WithAlpha(1); }
    /// Thickens each stroke by this many units on either side.
    void SetDilation(float units) { Restyle(dilation, units); }
    void SetGradient(const Gradient& newGradient);

    /// Hides the characters from this index on, and leaves the others where they are. Tags are not counted.
    void SetVisibleCharacters(int count) { layout.SetVisibleCharacters(count); }
    void ShowAllCharacters() { SetVisibleCharacters(TextLayout::all); }
    int VisibleCharacters() const { return layout.VisibleCharacters(); }
    int CharacterCount() const { return GetLayout().CharacterCount(); }
    /// Moves one character from its place, until the text changes.
    void SetGlyphOffset(int index, Vector2 offset);

    /// Without wrapping.
    float PreferredWidth() const { return GetLayout().PreferredWidth(); }
    /// When wrapped to its rectangle's width, or to another.
    float PreferredHeight() const { return PreferredHeight(LocalRect().width); }
    float PreferredHeight(float width) const { return GetLayout().PreferredHeight(width); }
    /// What its text asks of a layout. `width` counts only for the height.
    Extent Measure(Axis axis, float width) const;

    /// Its lines, characters and carets, in the units of its rectangle.
    const TextLayout& GetLayout() const;

protected:
    void OnEnable() override { MarkLayoutChanged(); }
    void OnDisable() override { MarkLayoutChanged(); }
    void OnRectChanged() override { isBoxStale = true; }
    Rect DrawnBounds() override;
    void Paint(DrawList& list, const Affine& toScreen, const Tint& tint) override;

private:
    template <class T>
    void Restyle(T& field, const T& value)
    {
        isTextStale |= field != value;
        SetLayoutField(field, value);
    }

    TextStyle Style() const;

    std::string text;
    float size = 36;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;
    /// Shrinks the text, down to `minSize`, until it fits.
    bool bestFit = false;
    float minSize = 20;
    /// Its width.
    float outline = 0;
    Color outlineColor = Color::black;
    float dilation = 0;
    Gradient gradient;
    Plates plates;
    Color stateColor = Color::clear;

    mutable bool isTextStale = true;
    mutable bool isBoxStale = true;
    mutable TextLayout layout;
    /// The plates' meshes, made again only when the plates that the layout lays out or their shape change.
    std::vector<TextLayout::PlateArea> meshedPlates;
    Ref<Sprite> meshedShape;
    std::vector<DrawMesh> plateMeshes;

    RINGPATH_FIELDS(Label, Graphic, text, size, align, verticalAlign, lineSpacing, wrap, richText, bestFit, minSize,
                    outline, outlineColor, dilation, gradient, plates)
};

} // namespace ringpath::engine
