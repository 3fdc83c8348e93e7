/*
 * Turns marked-up text into coloured quads in stages: `Shape` makes characters and finds where
 * lines may break, `Arrange` picks the size, the lines and the plates, and `BuildQuads` looks up
 * the glyphs. Each stage first runs the one before it or relies on its results, and `stage`
 * records how far the cached results hold. Setters only lower `stage`; the const getters and
 * `Draw` raise it again by filling the mutable members. Const calls thus write shared state, so
 * one layout must not be read from two threads at once. `LineFrom` and `ForEachLine` serve both
 * measuring and arranging, which keeps the two in agreement.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/core/Contrast.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/render/text/RichText.h"

#include <linebreak.h>

namespace ringpath::engine {
namespace {

// As shares of the font size. They put the middle of a Chinese character in the middle of its line.
constexpr float lineHeight = 1.2f;
constexpr float descent = 0.24f;
/// A box that was given the preferred size must hold the text, whatever rounding did to it on the way.
constexpr float tolerance = 0.01f;
// Stands for unlimited room when nothing wraps, and for "no character seen yet" in the minima of
// `ChoosePlate`.
constexpr float endless = std::numeric_limits<float>::infinity();

/// Half of a flag: two of them in a row make one.
bool IsRegionalIndicator(char32_t code)
{
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

/// Dark text is taken to stand on a light panel.
RichText::Ground GroundOf(const TextStyle& style)
{
    const Color color = style.color;
    return std::max({color.r, color.g, color.b}) < 0.5f ? RichText::Ground::Light : RichText::Ground::Dark;
}

/// The share of the free room that lies before the text.
float ShareBefore(auto align)
{
    // Counts on the order of the enumerators: Left and Top are 0 and give 0, Center and Middle
    // give 0.5, Right and Bottom give 1.
    return static_cast<float>(align) / 2;
}

/// Whether dark text reads better on it than light.
bool IsLight(Color ground)
{
    return ContrastRatio(ground, Color::black) > ContrastRatio(ground, Color::white);
}

// Compares what `Shape` reads. The line spacing is among it because `unwrappedSize` is measured
// there, and the colour counts only through its ground: going from white to a pale grey keeps the
// characters.
bool ShapesAlike(const TextStyle& a, const TextStyle& b)
{
    return a.size == b.size && a.richText == b.richText && a.lineSpacing == b.lineSpacing &&
           GroundOf(a) == GroundOf(b) && a.HasPlates() == b.HasPlates();
}

// Compares the further fields that `Arrange` reads; a field newly used there must be added here,
// or old lines stay in use after it changes. Whatever differs beyond these, such as the outline,
// costs only new quads.
bool ArrangesAlike(const TextStyle& a, const TextStyle& b)
{
    return a.align == b.align && a.verticalAlign == b.verticalAlign && a.wrap == b.wrap && a.bestFit == b.bestFit &&
           a.minSize == b.minSize &&
           // Which plate a line takes depends on its colours.
           (!a.HasPlates() || (a.color == b.color && a.darkPlate == b.darkPlate && a.lightPlate == b.lightPlate &&
                               a.plateGround == b.plateGround && a.platePadding == b.platePadding));
}

} // namespace

void TextLayout::SetText(std::string_view newText)
{
    if (text == newText)
        return;
    text = newText;
    // Offsets belong to character indices of the old text. The count of visible characters is
    // kept.
    offsets.clear();
    Invalidate(Stage::Nothing);
}

void TextLayout::SetStyle(const TextStyle& newStyle)
{
    if (style == newStyle)
        return;
    // Both comparisons need the old style, so it is replaced only at the end.
    if (!ShapesAlike(style, newStyle))
        Invalidate(Stage::Nothing);
    else
        Invalidate(ArrangesAlike(style, newStyle) ? Stage::Arranged : Stage::Shaped);
    style = newStyle;
}

void TextLayout::SetBox(const Rect& newBox)
{
    // A box that moves without changing its size needs new lines too, since their rectangles hold
    // the box's position.
    if (std::exchange(box, newBox) != newBox)
        Invalidate(Stage::Shaped);
}

void TextLayout::SetVisibleCharacters(int count)
{
    // Hidden characters still take part in breaking and aligning, so only the quads are out of
    // date.
    if (std::exchange(visibleCharacters, count) != count)
        Invalidate(Stage::Arranged);
}

void TextLayout::SetGlyphOffset(int index, Vector2 offset)
{
    // `CharacterCount` shapes the text first, so the size used below is that of the current text.
    if (index < 0 || index >= CharacterCount())
        return;
    offsets.resize(characters.size());
    offsets[index] = offset;
    Invalidate(Stage::Arranged);
}

float TextLayout::PreferredWidth() const
{
    Shape();
    return unwrappedSize.x;
}

float TextLayout::PreferredHeight(float width) const
{
    Shape();
    if (characters.empty())
        return 0;
    // The unwrapped height serves whenever nothing would wrap; only a narrower width has to be
    // measured anew.
    return !style.wrap || width + tolerance >= unwrappedSize.x ? unwrappedSize.y : Measure(width, style.size).y;
}

std::string TextLayout::PlainText() const
{
    Shape();
    std::string plain;
    for (const Character& character : characters)
        plain += Text::Encode(character.code);
    return plain;
}

int TextLayout::CharacterCount() const
{
    Shape();
    return static_cast<int>(characters.size());
}

int TextLayout::LineCount() const
{
    Arrange();
    return static_cast<int>(lines.size());
}

float TextLayout::FittedSize() const
{
    Arrange();
    return fittedSize;
}

Rect TextLayout::Bounds() const
{
    Arrange();
    return bounds;
}

int TextLayout::LineOf(int index) const
{
    Arrange();
    const auto next = std::ranges::upper_bound(lines, std::max(index, 0), {}, &Line::start);
    return static_cast<int>(next - lines.begin()) - 1;
}

Rect TextLayout::CharacterRect(int index) const
{
    Rect rect = CaretRect(index);
    if (index >= 0 && index < CharacterCount())
        rect.width = characters[index].Advance() * fittedSize;
    return rect;
}

Rect TextLayout::CaretRect(int index) const
{
    // Counting the characters shapes them, and `LineOf` then arranges them, so `x` and
    // `fittedSize` are valid further down.
    index = Clamp(index, 0, CharacterCount());
    const int lineIndex = LineOf(index);
    const Line& line = lines[lineIndex];
    // At a line's start the previous character lies on the line above or does not exist, so its
    // right edge must not be used. This also covers an empty line.
    const float x = index == line.start ? 0 : characters[index - 1].x + characters[index - 1].Advance() * fittedSize;
    return {line.rect.x + x, line.rect.y, 0, line.rect.height};
}

int TextLayout::IndexAt(Vector2 point) const
{
    Arrange();
    // With y up, `rect.y` is a line's bottom, so the first line whose bottom is not above the
    // point is taken. The last line is left out of the search and catches points below the text;
    // there is at least one line even for empty text.
    const Line& line =
        *std::find_if(lines.begin(), lines.end() - 1, [&](const Line& each) { return point.y >= each.rect.y; });
    // The position after a line's last character belongs to the next line.
    const int last = &line == &lines.back() ? line.end : line.end - 1;
    int index = line.start;
    // The caret moves past a character once the point is beyond its middle. Joined characters are
    // passed without a test, as their sequence is drawn by its first character.
    while (index < last && (characters[index].isJoined || point.x > CharacterRect(index).Center().x))
        ++index;
    // The walk may have stopped at `last` inside an emoji sequence; this goes back to the
    // sequence's first character, so the caret never splits it.
    while (index > line.start && index < line.end && characters[index].isJoined)
        --index;
    return index;
}

void TextLayout::Shape() const
{
    if (stage >= Stage::Shaped)
        return;
    // With plates, the main parse takes the tones for dark ground and a second one those for light
    // ground, because the plate of a line is known only after arranging.
    const RichText::Ground ground = style.HasPlates() ? RichText::Ground::Dark : GroundOf(style);
    const RichText rich = style.richText ? RichText::Parse(text, style.size, ground) : RichText::Plain(text);
    // The same runs, with the named colours in their tones for light panels.
    const RichText light =
        style.richText && style.HasPlates() ? RichText::Parse(text, style.size, RichText::Ground::Light) : rich;
    const std::u32string_view codes = rich.characters;
    // Resets every field, which `FindBreaks` needs: it sets breaks but clears none.
    characters.assign(codes.size(), {});

    Fonts& fonts = Fonts::Instance();
    RichText::Run run;
    RichText::Run lightRun;
    auto nextRun = rich.runs.begin();
    auto nextLightRun = light.runs.begin();
    int nextGlyphAt = 0;
    for (int i = 0; i < std::ssize(codes); ++i) {
        // Several runs may have begun by this index; the last of them counts.
        while (nextRun != rich.runs.end() && nextRun->start <= i)
            run = *nextRun++;
        while (nextLightRun != light.runs.end() && nextLightRun->start <= i)
            lightRun = *nextLightRun++;
        Character& character = characters[i];
        character.code = codes[i];
        character.scale = run.scale;
        character.hasTagColor = run.color.has_value();
        character.tagColor = Color32::From(run.color.value_or(Color::white));
        character.lightTagColor = Color32::From(lightRun.color.value_or(Color::white));
        // If the glyph at index 4 covers 3 characters, `nextGlyphAt` becomes 7, and characters 5
        // and 6 are joined: they keep an empty glyph and no ink.
        character.isJoined = i < nextGlyphAt;
        if (!character.isJoined) {
            const auto [glyph, length] = fonts.FirstGlyph(codes.substr(i));
            character.glyph = glyph;
            character.hasInk = glyph.advance > 0 && !Text::IsWhiteSpace(codes[i]);
            nextGlyphAt = i + length;
        }
    }
    // Breaks need `isJoined` from the loop above, and measuring needs the breaks.
    FindBreaks(codes);
    unwrappedSize = Measure(endless, style.size);
    stage = Stage::Shaped;
}

void TextLayout::FindBreaks(std::u32string_view codes) const
{
    if (codes.empty())
        return;
    // The static initialiser runs the library's set-up once, before the first use.
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    // The line-break library of Debian 12 aborts the game on a regional indicator, the half of a flag, and on U+FFFF:
    // it is handed an ideograph in their place, which breaks as an emoji does.
    std::u32string safe(codes);
    std::ranges::replace_if(safe, [](char32_t code) { return IsRegionalIndicator(code) || code == 0xFFFF; }, U'\u4E00');
    // One entry for each code. The replacement above is one for one, so the indices of `breaks`
    // and `codes` match.
    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(safe.data()), safe.size(), "zh", breaks.data());
    // The halves of a flag pair off from the first.
    for (std::size_t i = 0, halves = 0; i + 1 < codes.size(); ++i) {
        // In a row of four halves the count runs 1, 2, 3, 4: no break may follow the first and the
        // third, while after the second the library's answer stands, so two flags can part.
        halves = IsRegionalIndicator(codes[i]) ? halves + 1 : 0;
        if (halves % 2 == 1 && IsRegionalIndicator(codes[i + 1]))
            breaks[i] = LINEBREAK_NOBREAK;
    }

    // The last entry is left out, as the end of the text does not open another line by itself;
    // only a final newline does, below.
    for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
        if (breaks[i] == LINEBREAK_MUSTBREAK)
            characters[i].after = Break::Forced;
        else if (breaks[i] == LINEBREAK_ALLOWBREAK && !characters[i + 1].isJoined)
            characters[i].after = Break::Allowed;
    }
    if (codes.back() == U'\n')
        characters.back().after = Break::Forced;
}

// Takes characters from `start` until a forced break, the end of the text or a lack of room, all
// in shares of the font size. With room 3 and advances of 1, "ab cd" goes over at "c", where the
// pen is at 4, and falls back to the break after the blank: end 3, width 2. From the end of the
// text it gives an empty line.
TextLayout::Line TextLayout::LineFrom(int start, float room) const
{
    Line line{start, start};
    Line atLastBreak = line;
    float pen = 0;
    while (line.end < std::ssize(characters)) {
        const Character& character = characters[line.end];
        pen += character.Advance();
        // Blanks hang over the edge, and a word longer than the line is cut where it has to be.
        if (character.hasInk && pen > room && line.end > start)
            return atLastBreak.end > start ? atLastBreak : line;

        ++line.end;
        // Blanks that fit do count towards the width, unless the line is broken right after them.
        if (character.hasInk || pen <= room)
            line.width = pen;
        if (character.hasInk)
            line.scale = std::max(line.scale, character.scale);
        if (character.after == Break::Forced)
            break;
        if (character.after == Break::Allowed) {
            // A blank just before the break must not push centred or right-aligned text to the
            // left.
            const float inkWidth = character.hasInk ? pen : pen - character.Advance();
            atLastBreak = {start, line.end, std::min(line.width, inkWidth), line.scale};
        }
    }
    return line;
}

/// Gives each line a rectangle that starts at x = 0, with the first line's top at y = 0.
template <class Visit>
void TextLayout::ForEachLine(float width, float size, Visit visit) const
{
    // Dividing by the size turns box units into shares of it: a width of 100 at size 40 gives room
    // for about 2.5.
    const float room = style.wrap ? (width + tolerance) / size : endless;
    float top = 0;
    for (int start = 0;;) {
        Line line = LineFrom(start, room);
        // A line without ink still needs a height: that of its first character, or the plain one
        // if it is empty.
        if (line.scale == 0)
            line.scale = line.end > start ? characters[start].scale : 1;
        const float height = line.scale * size * lineHeight;
        line.rect = {0, top - height, line.width * size, height};
        visit(line);

        // "a\n" gives two lines, 0 to 2 and an empty one from 2 to 2, which opens no further one.
        // Empty text gives a single empty line.
        const bool opensAnother = line.end > start && characters[line.end - 1].after == Break::Forced;
        if (line.end == std::ssize(characters) && !opensAnother)
            return;
        // At size 40 and scale 1 a line is 48 high; with a spacing of 1.5 the next one's top lies
        // 72 below this one's.
        top -= height * style.lineSpacing;
        start = line.end;
    }
}

Vector2 TextLayout::Measure(float width, float size) const
{
    Vector2 extent;
    // Tops start at 0 and go down, so `-line.rect.y` is the depth of the line's bottom.
    ForEachLine(width, size, [&](const Line& line) { extent = glm::max(extent, {line.rect.width, -line.rect.y}); });
    return extent;
}

float TextLayout::BestSize() const
{
    const auto fits = [&](float size) {
        // `Measure` already lets a line exceed the width by one tolerance, so the comparison has
        // to allow more than that.
        return glm::all(glm::lessThanEqual(Measure(box.width, size), box.Size() + 2 * tolerance));
    };
    if (!style.bestFit || style.minSize >= style.size || fits(style.size))
        return style.size;

    // Whole sizes only, so that few of them have to be rasterised.
    int fitting = std::max(1, FloorToInt(style.minSize));
    int tooLarge = CeilToInt(style.size);
    while (tooLarge - fitting > 1) {
        const int middle = fitting + (tooLarge - fitting) / 2;
        (fits(static_cast<float>(middle)) ? fitting : tooLarge) = middle;
    }
    // Rounding down may have gone below the least size: 20.5 starts the search at 20, but 20.5 is
    // returned.
    return std::max(static_cast<float>(fitting), style.minSize);
}

void TextLayout::Arrange() const
{
    if (stage >= Stage::Arranged)
        return;
    Shape();
    fittedSize = BestSize();
    lines.clear();
    ForEachLine(box.width, fittedSize, [&](const Line& line) { lines.push_back(line); });

    const float height = -lines.back().rect.y;
    // With 100 of box and 60 of text, Middle puts the top 20 below the box's top. Text higher than
    // the box makes the difference negative and then sticks out on both sides.
    const float top = box.Max().y - (box.height - height) * ShareBefore(style.verticalAlign);
    // The width of -1 lets even a line of width 0 replace it. As all lines share one alignment,
    // the widest one spans the others.
    bounds = {0, top - height, -1, height};
    for (Line& line : lines) {
        line.rect.x = box.x + (box.width - line.rect.width) * ShareBefore(style.align);
        line.rect.y += top;
        if (line.rect.width > bounds.width)
            bounds = {line.rect.x, bounds.y, line.rect.width, height};
        float pen = 0;
        for (int i = line.start; i < line.end; ++i) {
            characters[i].x = pen * fittedSize;
            pen += characters[i].Advance();
        }
    }
    plates.clear();
    for (Line& line : lines) {
        line.plate = ChoosePlate(line);
        if (line.plate == Plate::None)
            continue;
        // Only direct neighbours on the same plate merge, so a line without a plate separates two
        // areas.
        const Line* above = &line == lines.data() ? nullptr : &line - 1;
        if (above && above->plate == line.plate)
            plates.back().rect = Rect::FromCorners(glm::min(plates.back().rect.Min(), line.rect.Min()),
                                                   glm::max(plates.back().rect.Max(), line.rect.Max()));
        else
            plates.push_back({line.rect, line.plate == Plate::Light ? style.lightPlate : style.darkPlate, line.start});
    }
    // Padding comes after merging, so it is added once around each area. The bounds must grow
    // here, before any quads are built, as quads are placed from their top left corner.
    for (PlateArea& plate : plates) {
        plate.rect = Rect::FromCorners(plate.rect.Min() - style.platePadding, plate.rect.Max() + style.platePadding);
        bounds = Rect::FromCorners(glm::min(bounds.Min(), plate.rect.Min()), glm::max(bounds.Max(), plate.rect.Max()));
    }
    stage = Stage::Arranged;
}

Color TextLayout::FaceOf(const Character& character, Plate plate) const
{
    if (!character.hasTagColor)
        return style.color;
    // Without plates `tagColor` already has the tone for the text's own ground, so the light one
    // is used only on a light plate or, off the plates, on a light `plateGround`.
    const bool onLight =
        plate == Plate::Light || (plate == Plate::None && style.HasPlates() && IsLight(style.plateGround));
    return (onLight ? character.lightTagColor : character.tagColor).ToColor();
}

TextLayout::Plate TextLayout::ChoosePlate(const Line& line) const
{
    if (!style.HasPlates())
        return Plate::None;
    // Each holds the worst contrast on its ground: characters at 3 and 12 count as 3, since every
    // one of them has to be readable.
    float onGround = endless;
    float onDark = endless;
    float onLight = endless;
    for (int i = line.start; i < line.end; ++i) {
        const Character& character = characters[i];
        if (!character.hasInk || character.glyph.typeface == Typeface::Emoji)
            continue;
        onGround = std::min(onGround, ContrastRatio(FaceOf(character, Plate::None), style.plateGround));
        onDark = std::min(onDark, ContrastRatio(FaceOf(character, Plate::Dark), style.darkPlate));
        onLight = std::min(onLight, ContrastRatio(FaceOf(character, Plate::Light), style.lightPlate));
    }
    // `onDark` is still endless when the line has no ink other than emoji.
    if (onDark == endless || (style.plateGround.a > 0 && onGround >= readableContrast))
        return Plate::None;
    // Dark wins as soon as it is readable, even if light has more contrast. If it is not, the
    // higher contrast decides.
    if (onDark >= readableContrast || onDark >= onLight)
        return Plate::Dark;
    return Plate::Light;
}

std::optional<Color> TextLayout::PlateOf(int line) const
{
    Arrange();
    if (line < 0 || line >= std::ssize(lines) || lines[line].plate == Plate::None)
        return std::nullopt;
    return lines[line].plate == Plate::Light ? style.lightPlate : style.darkPlate;
}

std::span<const TextLayout::PlateArea> TextLayout::Plates() const
{
    Arrange();
    // Areas are in text order, so all after the first hidden one are hidden too. One that is shown
    // keeps its full size while its characters are still appearing.
    const auto shown =
        std::ranges::find_if(plates, [&](const PlateArea& plate) { return plate.start >= visibleCharacters; });
    return {plates.begin(), shown};
}

std::vector<Color> TextLayout::ColorsOf(int line) const
{
    Arrange();
    std::vector<Color> colors;
    if (line < 0 || line >= std::ssize(lines))
        return colors;
    for (int i = lines[line].start; i < lines[line].end; ++i)
        if (characters[i].hasInk && characters[i].glyph.typeface != Typeface::Emoji)
            colors.push_back(FaceOf(characters[i], lines[line].plate));
    return colors;
}

void TextLayout::Draw(DrawList& list, const Affine& toScreen, const Tint& tint, bool withPlates) const
{
    const float scale = toScreen.Scale();
    // Written this way round, the test also turns away a scale that is not a number.
    if (text.empty() || !(scale > 0) || tint.color.a <= 0)
        return;
    Arrange();
    // Moved characters may lie anywhere, so the bounds tell nothing once there are offsets.
    // Otherwise a margin of one font size leaves room for ink beyond the lines.
    if (offsets.empty() &&
        !list.Shows(toScreen.Bounds(Rect::FromCorners(bounds.Min() - fittedSize, bounds.Max() + fittedSize))))
        return;

    // Density is texels per box unit, capped so that the fitted size never asks for more than
    // `largestSize` texels.
    const float density = std::min(list.DensityFor(scale), GlyphCache::largestSize / fittedSize);
    // Quads hold regions of the atlas and sizes in texels, so a new atlas generation or another
    // density outdates them even if the text is unchanged.
    if (stage < Stage::Meshed || density != quadDensity || quadGeneration != Atlas::Instance().Generation())
        BuildQuads(density);

    if (withPlates)
        for (const PlateArea& plate : Plates())
            list.AddRect(plate.rect, plate.color * tint.color, toScreen);

    Affine fromTexels = toScreen * Affine::At({bounds.x, bounds.Max().y}, 1 / density);
    // If one texel maps to one upright pixel, the origin moves to a whole pixel, so that glyphs
    // are not blurred between two.
    if (glm::distance(fromTexels.xAxis, {1, 0}) + glm::distance(fromTexels.yAxis, {0, 1}) < 0.001f)
        fromTexels = Affine::At(glm::floor(fromTexels.origin + 0.5f));
    list.Add(quads, fromTexels, tint);
}

void TextLayout::BuildQuads(float density) const
{
    quads.clear();
    // All outlines lie under all faces, or one would cut into its neighbour.
    if (style.outlineWidth > 0)
        for (const Line& line : lines)
            AddQuads(line, density, /*outlines=*/true);
    for (const Line& line : lines)
        AddQuads(line, density, /*outlines=*/false);
    quadDensity = density;
    quadGeneration = Atlas::Instance().Generation();
    stage = Stage::Meshed;
}

void TextLayout::AddQuads(const Line& line, float density, bool outlines) const
{
    const float lineSize = line.scale * fittedSize;
    // The start of the baseline, measured from the top left corner of the bounds, which is where
    // `Draw` puts the origin.
    const Vector2 start{line.rect.x - bounds.x, line.rect.y + descent * lineSize - bounds.Max().y};
    // The blend runs from 0.1 of the line's size below the baseline to 0.9 above it: with a size
    // of 40 and a density of 2, from -8 to 72 texels.
    const auto gradientAt = [&](float texelsAboveBaseline) {
        constexpr float belowBaseline = 0.1f;
        return Lerp(style.gradientBottom, style.gradientTop,
                    texelsAboveBaseline / (lineSize * density) + belowBaseline);
    };

    for (int i = line.start; i < std::min(line.end, visibleCharacters); ++i) {
        const Character& character = characters[i];
        const bool isEmoji = character.glyph.typeface == Typeface::Emoji;
        if (!character.hasInk || (isEmoji && outlines))
            continue;
        const GlyphCache::Entry& entry =
            GlyphCache::Get(character.glyph, {character.scale * fittedSize * density, style.dilation * density,
                                              outlines ? style.outlineWidth * density : 0});
        if (entry.rect.IsEmpty())
            continue;

        // Emoji keep this white, so they show their own colours and take only the text's opacity.
        Color top = (outlines ? style.outlineColor : Color::white) * Color::white.WithAlpha(style.color.a);
        Color bottom = top;
        if (!outlines && !isEmoji) {
            // A tag's colour is multiplied by `top` to take on the text's opacity; `style.color`
            // already contains it and would fade twice.
            const Color face = character.hasTagColor ? FaceOf(character, line.plate) * top : style.color;
            top = face * gradientAt(entry.rect.Max().y);
            bottom = face * gradientAt(entry.rect.y);
        }
        // Rounded before the offset is added, so glyphs rest on whole texels while small offsets
        // are not lost.
        Vector2 pen = glm::round((start + Vector2(character.x, 0)) * density);
        if (i < std::ssize(offsets))
            pen += offsets[i] * density;
        quads.emplace_back(Rect::FromCorners(pen + entry.rect.Min(), pen + entry.rect.Max()), entry.region, top,
                           bottom);
    }
}

} // namespace ringpath::engine
