#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/text/Fonts.h"
#include "engine/render/text/TextStyle.h"

#include <limits>
#include <optional>
#include <span>
#include <string>

namespace ringpath::engine {

/// A text set in a box: measures it, breaks it into lines and draws it. Measures are in the box's units, y up, and do
/// not depend on the pixel scale. Setters are cheap, and each stage is worked out again only when it is asked for after
/// a change. An index counts characters without the tags.
class TextLayout {
public:
    static constexpr int all = std::numeric_limits<int>::max();

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& newStyle);
    const Rect& Box() const { return box; }
    void SetBox(const Rect& newBox);

    /// Hides the characters from this index on, and leaves the others where they are.
    void SetVisibleCharacters(int count);
    int VisibleCharacters() const { return visibleCharacters; }
    /// Moves one character from its place, until the text changes.
    void SetGlyphOffset(int index, Vector2 offset);

    /// The width without wrapping, at the style's full size.
    float PreferredWidth() const;
    /// The height when wrapped to a width, at the style's full size; 0 for no text.
    float PreferredHeight(float width) const;

    /// The text as it is read, without its tags.
    std::string PlainText() const;
    int CharacterCount() const;
    int LineCount() const;
    /// The style's size, or less after best fit.
    float FittedSize() const;
    /// Around all lines; it may reach beyond the box.
    Rect Bounds() const;

    int LineOf(int index) const;
    /// As wide as the character's advance and as high as its line.
    Rect CharacterRect(int index) const;
    /// Of no width, before the character or, for the count, after the last one.
    Rect CaretRect(int index) const;
    /// The caret position nearest to a point.
    int IndexAt(Vector2 point) const;

    /// What the line lies on, when the style gives plates and the line has ink.
    std::optional<Color> PlateOf(int line) const;
    /// A stretch of consecutive lines on the same plate: one rectangle as wide as the widest of them, padded.
    struct PlateArea {
        Rect rect;
        Color color;
        /// Its first line's first character.
        int start = 0;
        friend bool operator==(const PlateArea&, const PlateArea&) = default;
    };
    /// Those whose first character is visible, from the top.
    std::span<const PlateArea> Plates() const;
    /// The colour of each inked character of a line but the emoji, as it is drawn.
    std::vector<Color> ColorsOf(int line) const;

    /// Upright text at the list's resting scale lands on whole pixels.
    /// Without `withPlates`, for an owner that draws the plates in a shape of its own.
    void Draw(DrawList& list, const Affine& toScreen, const Tint& tint = {}, bool withPlates = true) const;

private:
    /// How much of the work still holds.
    enum class Stage { Nothing, Shaped, Arranged, Meshed };
    enum class Break : std::uint8_t { Never, Allowed, Forced };
    enum class Plate : std::uint8_t { None, Dark, Light };

    struct Character {
        char32_t code = 0;
        Glyph glyph;
        /// As a share of the font size.
        float scale = 1;
        /// From the start of its line.
        float x = 0;
        Color32 tagColor;
        /// The tag's colour on a light plate, which differs for a named one.
        Color32 lightTagColor;
        bool hasTagColor = false;
        bool hasInk = false;
        /// The rest of an emoji sequence, which its first character draws.
        bool isJoined = false;
        Break after = Break::Never;

        float Advance() const { return glyph.advance * scale; }
    };

    /// Its width and scale are shares of the font size; the rectangle is set when the text is arranged.
    struct Line {
        int start = 0;
        int end = 0;
        float width = 0;
        float scale = 0;
        Rect rect;
        Plate plate = Plate::None;
    };

    void Invalidate(Stage stillGood) { stage = std::min(stage, stillGood); }
    void Shape() const;
    void FindBreaks(std::u32string_view codes) const;
    Line LineFrom(int start, float room) const;
    template <class Visit>
    void ForEachLine(float width, float size, Visit visit) const;
    Vector2 Measure(float width, float size) const;
    float BestSize() const;
    void Arrange() const;
    Color FaceOf(const Character& character, Plate plate) const;
    Plate ChoosePlate(const Line& line) const;
    void BuildQuads(float density) const;
    void AddQuads(const Line& line, float density, bool outlines) const;

    std::string text;
    TextStyle style;
    Rect box;
    int visibleCharacters = all;
    std::vector<Vector2> offsets;

    mutable Stage stage = Stage::Nothing;
    mutable std::vector<Character> characters;
    mutable Vector2 unwrappedSize;
    mutable std::vector<Line> lines;
    mutable std::vector<PlateArea> plates;
    mutable float fittedSize = 0;
    mutable Rect bounds;
    /// In texels from the top left corner of the bounds.
    mutable std::vector<DrawList::Quad> quads;
    mutable float quadDensity = 0;
    mutable int quadGeneration = 0;
};

} // namespace ringpath::engine
