/*
 * Packs pictures onto square pages and hands back where each one lies in texture coordinates.
 * `Add` fits a picture to a page, borders and premultiplies it, has `Place` find room, and keeps
 * the result as a patch. `Trim` starts over through `Reset` once the pages outgrow their budget,
 * and the new generation tells holders that their regions are void.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Error.h"
#include "engine/core/Store.h"

#include <stb_rect_pack.h>

#include <array>

namespace ringpath::engine {
namespace {

constexpr int sparePages = 3;
constexpr int mostPages = 64;

Color32 Premultiplied(Color32 color)
{
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

Picture WithGutter(const Picture& picture, Edge edge)
{
    Picture padded(picture.Size() + 2);
    for (int y = -1; y <= picture.Height(); ++y)
        for (int x = -1; x <= picture.Width(); ++x)
            if (edge == Edge::Clamped || picture.Contains(x, y))
                padded.At(x + 1, y + 1) = Premultiplied(
                    picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1)));
    return padded;
}

} // namespace

struct Atlas::Page {
    // The packer points into `skyline`, so a page must stay at its address, as it does behind its
    // `unique_ptr` when the list grows.
    Page() { stbrp_init_target(&packer, pageSize, pageSize, skyline.data(), pageSize); }

    stbrp_context packer;
    std::array<stbrp_node, pageSize> skyline;
};

Atlas& Atlas::Instance()
{
    return Store::Get<Atlas>();
}

Atlas::Atlas()
{
    Reset();
}

Atlas::~Atlas() = default;

AtlasRegion Atlas::Add(const Picture& picture, Edge edge)
{
    const Vector2Int size = glm::clamp(picture.Size(), 1, largestPicture);
    if (size != picture.Size())
        return Add(picture.Resized(size), edge);

    Patch patch(WithGutter(picture, edge));
    Place(patch);
    // Row 0 is the picture's top, so its bottom edge lies `size.y` texels further on; the extent's
    // negative height then makes v run upwards.
    const Vector2 bottomLeft = patch.position + Vector2Int(1, 1 + size.y);
    const AtlasRegion region{bottomLeft / float{pageSize}, Vector2(size.x, -size.y) / float{pageSize}, size,
                             static_cast<std::uint8_t>(patch.page)};
    patches.push_back(std::move(patch));
    return region;
}

void Atlas::Place(Patch& patch)
{
    stbrp_rect rect{.w = patch.pixels.Width(), .h = patch.pixels.Height()};
    for (patch.page = 0;; ++patch.page) {
        Require(patch.page < mostPages, "one frame draws more pictures than the atlas can hold");
        if (patch.page == PageCount())
            pages.push_back(std::make_unique<Page>());
        if (stbrp_pack_rects(&pages[patch.page]->packer, &rect, 1))
            break;
    }
    patch.position = {rect.x, rect.y};
}

void Atlas::Trim()
{
    // The first call after a reset sets the budget: with 2 pages in use it becomes 5, and the
    // sixth page brings the next reset.
    if (pageBudget == 0)
        pageBudget = PageCount() + sparePages;
    else if (PageCount() > pageBudget)
        Reset();
}

void Atlas::Reset()
{
    pages.clear();
    patches.clear();
    pageBudget = 0;
    ++generation;

    white = Add(Picture({1, 1}, Color32::From(Color::white)), Edge::Clamped);
    // Moved to the middle of the white pixel and given no extent, the region maps every coordinate
    // to that one point.
    white.origin = white.Map({0.5f, 0.5f});
    white.extent = {};
}

} // namespace ringpath::engine
