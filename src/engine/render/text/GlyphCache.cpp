/*
 * Makes each glyph picture once and then answers from a table. A request is rounded to eighths of
 * a pixel and packed into one 64-bit key; an unknown key has the glyph rasterized, outlined if
 * asked, and added to the atlas. The table is only good for one generation of the atlas and is
 * emptied when that changes.
 */
#include "engine/render/text/GlyphCache.h"

#include "engine/core/Store.h"

namespace ringpath::engine {
namespace {

constexpr float widestOutline = 24;

/// Rounds a length to an eighth of a pixel, and appends it to a key.
void Quantize(float& length, float least, float most, std::uint64_t& key)
{
    // Written so that NaN also ends up as `least`. The caller's length is rounded too, so equal
    // keys mean equal pictures: a size of 20.07 becomes 161 eighths, 20.125.
    const float eighths = std::round((length > least ? std::min(length, most) : least) * 8);
    length = eighths / 8;
    // Each length has 14 bits. The largest value, (512 - 1) * 8 = 4088, fits, and with 18 bits for
    // typeface and index the key takes 60.
    key = key << 14 | static_cast<std::uint64_t>(eighths - least * 8);
}

/// Grows a glyph's coverage by a radius in all directions. A pixel's own coverage says how far inside it the edge lies.
GlyphPicture Outlined(const GlyphPicture& face, float radius)
{
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<std::pair<Vector2Int, int>> brush;
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            if (const float lead = radius - glm::length(Vector2(x, y)); lead > -1)
                brush.emplace_back(Vector2Int(x, y) + reach, static_cast<int>(lead * 255));

    GlyphPicture outline{Picture(face.picture.Size() + 2 * reach, {255, 255, 255, 0}), face.offset - reach};
    for (int y = 0; y < face.picture.Height(); ++y) {
        for (int x = 0; x < face.picture.Width(); ++x) {
            const int coverage = face.picture.At(x, y).a;
            // An empty pixel must not spread: the lead alone would paint a nearly full disc around
            // it.
            if (coverage < 8)
                continue;
            for (const auto& [step, lead] : brush) {
                std::uint8_t& alpha = outline.picture.At(x + step.x, y + step.y).a;
                // The present alpha is the lower limit, so overlapping discs keep the strongest
                // value.
                alpha = static_cast<std::uint8_t>(std::clamp<int>(coverage + lead, alpha, 255));
            }
        }
    }
    return outline;
}

GlyphCache::Entry Make(Glyph glyph, GlyphCache::Look look)
{
    GlyphPicture made = Fonts::Instance().Rasterize(glyph, look.size, look.dilation);
    // Blanks such as the space, and glyphs that could not be drawn, take no room in the atlas.
    if (made.picture.IsEmpty())
        return {};
    if (look.outline > 0)
        made = Outlined(made, look.outline);
    return {Atlas::Instance().Add(made.picture, Edge::Soft),
            Rect::FromCorners(made.offset, made.offset + made.picture.Size())};
}

} // namespace

const GlyphCache::Entry& GlyphCache::Get(Glyph glyph, Look look)
{
    GlyphCache& cache = Store::Get<GlyphCache>();
    // Regions from an earlier generation no longer point at their glyphs. This also ends the life
    // of references returned before.
    if (const int current = Atlas::Instance().Generation(); std::exchange(cache.generation, current) != current)
        cache.entries.clear();

    std::uint64_t key = static_cast<std::uint64_t>(glyph.typeface) << 16 | glyph.index;
    Quantize(look.size, 1, largestSize, key);
    Quantize(look.dilation, -widestOutline, widestOutline, key);
    Quantize(look.outline, 0, widestOutline, key);
    if (const auto known = cache.entries.find(key); known != cache.entries.end())
        return known->second;
    return cache.entries.emplace(key, Make(glyph, look)).first->second;
}

} // namespace ringpath::engine
