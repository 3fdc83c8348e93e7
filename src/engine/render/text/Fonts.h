#pragma once

#include "engine/render/Picture.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace ringpath::engine {

enum class Typeface : std::uint8_t { Text, Emoji, Fallback };

struct Glyph {
    Typeface typeface = Typeface::Text;
    /// 0 is the box that stands for a missing character.
    std::uint16_t index = 0;
    /// As a share of the font size.
    float advance = 0;
};

/// A glyph as pixels: white unless it is an emoji.
struct GlyphPicture {
    Picture picture;
    /// Its bottom left corner, from the pen on the baseline.
    Vector2Int offset;
};

/// The installed fonts: LXGW WenKai Bold for text, Noto Color Emoji, and DejaVu Sans, if it is there, for whatever
/// else a player may type.
class Fonts {
public:
    /// Opens the fonts on first use. Throws `Error`, with one sentence for the player, when one is not installed.
    static Fonts& Instance();
    explicit Fonts(std::string_view textFamily = "LXGW WenKai");
    ~Fonts();

    /// Whether the fonts that every installation has can show the character. True for those that need no glyph.
    bool HasGlyph(char32_t character);
    /// The glyph for what the text begins with, and how many characters it stands for: several for some emoji.
    std::pair<Glyph, int> FirstGlyph(std::u32string_view text);
    GlyphPicture Rasterize(Glyph glyph, float pixelSize, float dilation);

    /// Whether the text is exactly one emoji, which may be a sequence.
    bool HasEmoji(std::string_view emoji);
    /// A square picture at the font's own resolution, decoded once and kept while the fonts live. Throws `Error` unless
    /// `HasEmoji`.
    const Picture& EmojiPicture(std::string_view emoji);

private:
    struct Faces;

    Glyph GlyphOf(char32_t character);
    Glyph LookUp(char32_t character) const;
    std::uint16_t EmojiIndex(std::u32string_view sequence) const;
    const Picture& EmojiPicture(std::uint16_t index) const;

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace ringpath::engine
