/*
 * Finds the installed fonts through Fontconfig, turns characters into glyphs and glyphs into
 * pixels. FreeType looks up single characters and draws them, while HarfBuzz serves only to tell
 * whether a sequence of characters merges into one emoji. A caller takes the first glyph of its
 * text, moves on by the number of characters it covers, and later has the glyph rasterized at some
 * size. Looked up characters and decoded emoji are remembered for the life of the object,
 * including those that turned out to be missing.
 */
#include "engine/render/text/Fonts.h"

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Store.h"
#include "engine/core/Text.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <map>

namespace ringpath::engine {
namespace {

constexpr char32_t joiner = 0x200D;
constexpr char32_t emojiSelector = 0xFE0F;
constexpr char32_t keycap = 0x20E3;
/// The text font has some of these in one colour, but they are meant as pictures even without a selector.
constexpr std::u32string_view picturesByDefault = U"⌚⌛⏰⏳☔☕⚓⚡⚪⚫⚽⚾⛄⛅⛔⛺✅✊✋✨❌❓❗⭐⭕";

// As shares of the font size.
constexpr float emojiAdvance = 1.2f;
constexpr float emojiSide = 1.1f;
constexpr float emojiMiddle = 0.36f;

// Frees a C library's object with that library's own function. The lambda captures nothing, so the
// pointer needs no deleter argument, and it is not called for null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* resource) { Release(resource); })>;

struct FontFile {
    std::string path;
    int index = 0;
};

/// Fontconfig always offers some substitute; only the family itself will do.
std::optional<FontFile> FindFont(FcConfig* config, const std::string& family)
{
    const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
    const Owned<FcPattern, FcPatternDestroy> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name, FC_WEIGHT, FcTypeInteger, FC_WEIGHT_BOLD, nullptr));
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config, wanted.get(), &result));

    FcChar8* value = nullptr;
    // A font may carry several family names, so each is compared. The path is copied into `file`
    // because `value` points into `match`, which is freed on return.
    for (int i = 0; match && FcPatternGetString(match.get(), FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(value, name) == 0 &&
            FcPatternGetString(match.get(), FC_FILE, 0, &value) == FcResultMatch) {
            FontFile file{reinterpret_cast<const char*>(value)};
            // Leaves the index at 0 when the pattern has none.
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
            return file;
        }
    }
    return std::nullopt;
}

// Control characters, zero-width characters and direction marks, variation selectors, line and
// paragraph separators, the word joiner and the byte order mark.
bool NeedsNoGlyph(char32_t code)
{
    return code < U' ' || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0x2028 ||
           code == 0x2029 || code == 0x2060 || code == 0xFEFF;
}

bool ModifiesEmoji(char32_t code)
{
    const bool isSkinTone = code >= 0x1F3FB && code <= 0x1F3FF;
    return code == emojiSelector || code == keycap || isSkinTone;
}

// Counts how many characters may form one emoji; the text must not be empty. A joiner also takes
// the character after it, so woman, skin tone, joiner, laptop goes from 1 to 2 to 4. A joiner at
// the very end is left out. Whether the font knows the sequence is for `EmojiIndex` to say.
std::size_t SequenceLength(std::u32string_view text)
{
    std::size_t length = 1;
    while (length < text.size()) {
        if (ModifiesEmoji(text[length]))
            length += 1;
        else if (text[length] == joiner && length + 1 < text.size())
            length += 2;
        else
            break;
    }
    return length;
}

// FreeType's coverage becomes the alpha of white pixels. Rows lie `pitch` bytes apart, which can
// be more than the width.
Picture Coverage(const FT_Bitmap& bitmap)
{
    Picture picture(Vector2Int(bitmap.width, bitmap.rows));
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = {255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]};
    return picture;
}

/// The middle square of a bitmap of premultiplied blue, green, red and alpha.
Picture ColorSquare(const FT_Bitmap& bitmap)
{
    const int side = static_cast<int>(std::min(bitmap.width, bitmap.rows));
    // Trims only the sides: a bitmap of 136 x 128 loses 4 columns at the left and 4 at the right.
    // One that is taller than wide keeps its top rows.
    const std::size_t margin = (bitmap.width - side) / 2;
    Picture picture({side, side}, bitmap.buffer + margin * sizeof(Color32), bitmap.pitch);
    // Undoing the font's premultiplied alpha by a division for each pixel took as long as decoding the PNG.
    static constexpr std::array<float, 256> undo = [] {
        std::array<float, 256> factors{};
        // Starts at 1 to avoid dividing by zero; fully clear pixels are skipped below.
        for (std::size_t alpha = 1; alpha < factors.size(); ++alpha)
            factors[alpha] = 255.0f / static_cast<float>(alpha);
        return factors;
    }();
    for (Color32& pixel : picture.Pixels()) {
        const float factor = undo[pixel.a];
        const auto straight = [factor](std::uint8_t channel) {
            // A channel of 40 under an alpha of 120 becomes 40 * 2.125 = 85. The limit matters
            // even for a full channel, which would otherwise reach 255.5.
            return static_cast<std::uint8_t>(std::min(static_cast<float>(channel) * factor + 0.5f, 255.0f));
        };
        if (pixel.a > 0)
            pixel = {straight(pixel.b), straight(pixel.g), straight(pixel.r), pixel.a};
    }
    return picture;
}

} // namespace

// Holds all that belongs to FreeType and HarfBuzz, so that the header needs neither.
struct Fonts::Faces {
    using Face = Owned<FT_FaceRec, FT_Done_Face>;

    explicit Faces(const std::string& textFamily)
    {
        FT_Library opened = nullptr;
        Require(FT_Init_FreeType(&opened) == 0, "FreeType cannot start.");
        library.reset(opened);

        const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
        const std::optional<FontFile> emojiFile = FindFont(config.get(), "Noto Color Emoji");
        text = Open(FindFont(config.get(), textFamily));
        emoji = Open(emojiFile);
        fallback = Open(FindFont(config.get(), "DejaVu Sans"));
        Require(text != nullptr, fmt::format("Ringpath needs the font {} (package fonts-lxgw-wenkai).", textFamily));
        // The emoji are bitmaps of fixed sizes, so one has to be selected before a glyph can be
        // loaded. The fallback font is not required and may stay null.
        Require(emoji && FT_Select_Size(emoji.get(), 0) == 0,
                "Ringpath needs the font Noto Color Emoji (package fonts-noto-color-emoji).");

        // The file has a value here, since `emoji` could not have opened without it. HarfBuzz
        // counts references: the shaper keeps the face and the bytes alive after these two handles
        // are gone.
        const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(emojiFile->path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), emojiFile->index));
        emojiShaper.reset(hb_font_create(tables.get()));
    }

    Face Open(const std::optional<FontFile>& file) const
    {
        FT_Face face = nullptr;
        return Face(file && FT_New_Face(library.get(), file->path.c_str(), file->index, &face) == 0 ? face : nullptr);
    }

    FT_Face Of(Typeface typeface) const
    {
        return (typeface == Typeface::Text ? text : typeface == Typeface::Emoji ? emoji : fallback).get();
    }

    // Must stay above the faces: members are destroyed in reverse order, and closing the library
    // first would free the faces before their own owners do.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Face text;
    Face emoji;
    Face fallback;
    Owned<hb_font_t, hb_font_destroy> emojiShaper;
    /// Each emoji's picture as decoded from the font's PNG, which takes longer than anything else done with it.
    std::map<std::uint16_t, Picture> emojiPictures;
};

Fonts& Fonts::Instance()
{
    return Store::Get<Fonts>();
}

Fonts::Fonts(std::string_view textFamily) : faces(std::make_unique<Faces>(std::string(textFamily))) {}

Fonts::~Fonts() = default;

// A glyph from the fallback font does not count, because that font may be absent elsewhere.
bool Fonts::HasGlyph(char32_t character)
{
    const Glyph glyph = GlyphOf(character);
    return NeedsNoGlyph(character) || (glyph.index != 0 && glyph.typeface != Typeface::Fallback);
}

// The text must not be empty. When the font has no single glyph for the whole sequence, only its
// first character is taken and the rest is left to the next call.
std::pair<Glyph, int> Fonts::FirstGlyph(std::u32string_view text)
{
    if (const std::size_t length = SequenceLength(text); length > 1)
        if (const std::uint16_t index = EmojiIndex(text.substr(0, length)))
            return {{Typeface::Emoji, index, emojiAdvance}, static_cast<int>(length)};
    return {GlyphOf(text.front()), 1};
}

Glyph Fonts::GlyphOf(char32_t character)
{
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew)
        entry->second = LookUp(character);
    return entry->second;
}

Glyph Fonts::LookUp(char32_t character) const
{
    // A tab is as wide as four spaces. This has to come before the next check, which would give it
    // no width.
    if (character == U'\t') {
        Glyph space = LookUp(U' ');
        space.advance *= 4;
        return space;
    }
    if (NeedsNoGlyph(character))
        return {};

    // Only decides which font is asked first: a picture missing from the emoji font can still come
    // from the text font, and the other way round.
    const bool isPicture = (character >= 0x1F000 && character <= 0x1FFFF) ||
                           picturesByDefault.find(character) != std::u32string_view::npos;
    Glyph glyph;
    for (const Typeface typeface : {isPicture ? Typeface::Emoji : Typeface::Text,
                                    isPicture ? Typeface::Text : Typeface::Emoji, Typeface::Fallback}) {
        if (const FT_UInt index = FT_Get_Char_Index(faces->Of(typeface), character)) {
            glyph = {typeface, static_cast<std::uint16_t>(index), emojiAdvance};
            break;
        }
    }
    // Also reached when no font has the character: the glyph is then still index 0 of the text
    // font, the box, and gets that box's width. Unscaled advances are in font units, so 500 of
    // 1000 per em gives 0.5.
    if (glyph.typeface != Typeface::Emoji) {
        FT_Face face = faces->Of(glyph.typeface);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
        glyph.advance = static_cast<float>(advance) / face->units_per_EM;
    }
    return glyph;
}

GlyphPicture Fonts::Rasterize(Glyph glyph, float pixelSize, float dilation)
{
    if (glyph.typeface == Typeface::Emoji) {
        // Emoji ignore the dilation. At 20 pixels the side is 22 and the middle lies at (12, 7.2),
        // which puts the corner at (1, -3.8), rounded to (1, -4).
        const int side = std::max(1, RoundToInt(pixelSize * emojiSide));
        const Vector2 middle = Vector2(emojiAdvance / 2, emojiMiddle) * pixelSize;
        return {EmojiPicture(glyph.index).Resized({side, side}), glm::round(middle - static_cast<float>(side) / 2)};
    }

    constexpr float subpixels = 64;
    FT_Face face = faces->Of(glyph.typeface);
    // FreeType measures in 64ths of a pixel, so 20 pixels are 1280.
    FT_Size_RequestRec request{.type = FT_SIZE_REQUEST_TYPE_NOMINAL, .height = RoundToInt(pixelSize * subpixels)};
    if (FT_Request_Size(face, &request) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    if (const FT_Pos growth = RoundToInt(dilation * subpixels)) {
        // Emboldening moves only the right and top edges, by the whole strength. Doubling it and
        // shifting back by half spreads it evenly: a dilation of 0.5 adds half a pixel on each
        // side. A negative one thins the glyph.
        FT_Outline_Embolden(&face->glyph->outline, 2 * growth);
        FT_Outline_Translate(&face->glyph->outline, -growth, -growth);
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};
    Picture picture = Coverage(face->glyph->bitmap);
    // FreeType gives the top edge above the baseline: 15 with a height of 20 puts the bottom at
    // -5. The height must be read before the picture is moved away.
    const Vector2Int offset{face->glyph->bitmap_left, face->glyph->bitmap_top - picture.Height()};
    return {std::move(picture), offset};
}

bool Fonts::HasEmoji(std::string_view emoji)
{
    return EmojiIndex(Text::DecodeLenient(emoji)) != 0;
}

const Picture& Fonts::EmojiPicture(std::string_view emoji)
{
    const std::uint16_t index = EmojiIndex(Text::DecodeLenient(emoji));
    if (index == 0)
        throw Error(fmt::format("'{}' is not one emoji of the installed font", emoji));
    return EmojiPicture(index);
}

// The font's own substitution rules merge a known sequence into one glyph. More than one glyph, or
// none for an empty text, gives 0, just like a missing character.
std::uint16_t Fonts::EmojiIndex(std::u32string_view sequence) const
{
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Without this, a selector that the font does not merge would remain as an invisible glyph and
    // spoil the count of one.
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    for (const char32_t code : sequence)
        hb_buffer_add(buffer.get(), code, 0);
    hb_shape(faces->emojiShaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // After shaping, `codepoint` holds a glyph index and no longer a character.
    return count == 1 ? static_cast<std::uint16_t>(shaped->codepoint) : 0;
}

const Picture& Fonts::EmojiPicture(std::uint16_t index) const
{
    // Entries of a map stay where they are when others are added, so references handed out earlier
    // remain valid. A glyph that fails to load leaves an empty picture and is not tried again.
    const auto [decoded, isNew] = faces->emojiPictures.try_emplace(index);
    if (isNew) {
        FT_Face face = faces->emoji.get();
        const bool isColored =
            FT_Load_Glyph(face, index, FT_LOAD_COLOR) == 0 && face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
        if (isColored)
            decoded->second = ColorSquare(face->glyph->bitmap);
    }
    return decoded->second;
}

} // namespace ringpath::engine
