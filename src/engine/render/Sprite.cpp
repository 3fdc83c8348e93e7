/*
 * Gives each draw of a sprite a picture sharp enough for its size on screen. The draw methods turn
 * a transform into a density, in texels per sprite pixel; RegionAtDensity then returns the atlas
 * region already made for that density and edge, or has PatchAt rasterise a new one. Rasterising
 * ahead stores patches that the first matching draw takes over. Size and border have to be settled
 * before that, at creation or in OnLoaded, because the density limits divide by the size.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Store.h"
#include "engine/render/art/Svg.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Files.h"

namespace ringpath::engine {
namespace {

constexpr Vector2 defaultSize{128};
constexpr float fewestTexels = 8;
constexpr float greatestDensity = 4;

constexpr std::string_view placeholderDrawing = R"(
    <rect x="6" y="6" width="116" height="116" rx="16" fill="#d63aa8" stroke="#2a0a22" stroke-width="8"/>
    <path d="M38 38 90 90M90 38 38 90" stroke="#fff" stroke-width="14" stroke-linecap="round"/>)";

struct PlaceholderSprite {
    Ref<Sprite> sprite;
};

} // namespace

RINGPATH_REGISTER(Sprite)
RINGPATH_IMPORTER(".svg", &Sprite::Import)
RINGPATH_IMPORTER(".png", &Sprite::Import)

Ref<Sprite> Sprite::FromPixels(Picture picture, Vector2 pivot, float pixelsPerUnit)
{
    Require(!picture.IsEmpty() && pixelsPerUnit > 0, "a sprite needs pixels, and some of them to a unit");
    auto made = std::make_unique<Sprite>();
    made->size = picture.Size();
    made->pixels = std::move(picture);
    made->pivot = pivot;
    made->pixelsPerUnit = pixelsPerUnit;
    return Resources::Adopt(std::move(made), "pixels");
}

Ref<Sprite> Sprite::Placeholder()
{
    Ref<Sprite>& placeholder = Store::Get<PlaceholderSprite>().sprite;
    if (!placeholder) {
        placeholder = Resources::Adopt(std::make_unique<Sprite>(), "placeholder");
        // Bare elements without an svg tag take the sprite's size as the box of the drawing, so
        // the size set below is needed: with a box of zero, Svg would throw.
        placeholder->svg = placeholderDrawing;
        placeholder->size = defaultSize;
    }
    return placeholder;
}

Ref<Sprite> Sprite::LoadOrPlaceholder(std::string_view path)
{
    if (const Ref<Sprite> found = Resources::Load<Sprite>(path))
        return found;
    Log::ErrorOnce(fmt::format("there is no Sprite \"{}\"", path));
    return Placeholder();
}

std::unique_ptr<Asset> Sprite::Import(const std::filesystem::path& file)
{
    auto imported = std::make_unique<Sprite>();
    if (file.extension() == ".svg") {
        imported->svg = Files::Read(file);
        imported->size = Svg(imported->svg).Size();
    } else {
        imported->bitmapFile = file;
        imported->size = Picture::SizeOfFile(file);
    }
    return imported;
}

void Sprite::OnLoaded()
{
    // With layers, the sprite's own source may be left out. With neither this is true as well, so
    // that PictureLayer::OnLoaded rejects the sprite.
    const bool hasOwnLayer = SourceCount() > 0 || layers.empty();
    if (hasOwnLayer)
        PictureLayer::OnLoaded();
    const PictureLayer& lowest = hasOwnLayer ? *this : layers.front();
    if (size == Vector2())
        size = lowest.NaturalSize(defaultSize);
    Require(size.x > 0 && size.y > 0 && pixelsPerUnit > 0, "a sprite's size and pixelsPerUnit must be above 0");

    // Needs the final size, as a shape's slices are limited to half of it. A nested sprite's
    // border counts in that sprite's pixels, so it is taken over only when both sizes agree.
    if (!HasBorder() && lowest.shape)
        border = lowest.shape->Slices(size);
    else if (!HasBorder() && lowest.sprite && lowest.sprite->size == size)
        border = lowest.sprite->border;
    Require(border.x + border.z <= size.x && border.y + border.w <= size.y, "a sprite's border is wider than it is");
}

DrawMesh Sprite::Geometry() const
{
    DrawMesh mesh;
    mesh.AddQuad(Bounds());
    return mesh;
}

void Sprite::Draw(DrawList& list, const Affine& toScreen, const Tint& drawTint) const
{
    const Rect bounds = Bounds();
    // Leaves before Region is called, so what is clear or off the screen is neither rasterised nor
    // put in the atlas.
    if (drawTint.color.a <= 0 || !list.Shows(toScreen.Bounds(bounds)))
        return;
    const DrawList::Quad quad(bounds, Region(toScreen.Scale() / pixelsPerUnit, Edge::Soft));
    list.Add({&quad, 1}, toScreen, drawTint);
}

void Sprite::DrawStretched(DrawList& list, const DrawMesh& mesh, Vector2 coveredSize, const Affine& toScreen,
                           const Tint& drawTint) const
{
    list.Add(mesh, Region(StretchedScale(coveredSize, toScreen), Edge::Clamped), toScreen, drawTint);
}

void Sprite::RasterizeAhead(const Affine& toScreen) const
{
    RasterizeAheadAt(DensityFor(toScreen.Scale() / pixelsPerUnit), Edge::Soft);
}

void Sprite::RasterizeAheadStretched(Vector2 coveredSize, const Affine& toScreen) const
{
    RasterizeAheadAt(DensityFor(StretchedScale(coveredSize, toScreen)), Edge::Clamped);
}

float Sprite::StretchedScale(Vector2 coveredSize, const Affine& toScreen) const
{
    // One sprite pixel takes coveredSize / size mesh units: 256 pixels over 2 units, at 128 screen
    // pixels to the unit, give a scale of 1.
    return (toScreen * Affine::Stretch(coveredSize / size)).Scale();
}

void Sprite::DrawSliced(DrawList& list, const DrawMesh& mesh, float unitsPerPixel, const Affine& toScreen,
                        const Tint& drawTint) const
{
    const float density = list.DensityFor(toScreen.Scale()) * unitsPerPixel;
    list.Add(mesh, RegionAtDensity(density, Edge::Clamped), toScreen, drawTint);
}

AtlasRegion Sprite::Region(float screenScale, Edge edge) const
{
    return RegionAtDensity(DensityFor(screenScale), edge);
}

float Sprite::DensityFor(float screenScale) const
{
    // Half octaves stand in for mipmaps. A few more texels than pixels keep small pictures crisp between pixels.
    constexpr float smallPicture = 400;
    const float oversampling = std::max(size.x, size.y) * screenScale < smallPicture ? 1.2f : 1;
    // Rounds up to a power of the square root of 2, so that a slowly growing sprite keeps one
    // variant for a while. A sprite of 128 at scale 0.5 covers 64 pixels: 0.5 becomes 0.6, then
    // 0.707, which makes 91 texels. A scale of 0 gives 0, which Bounded raises.
    const float step = std::exp2(std::ceil(2 * std::log2(screenScale * oversampling)) / 2);
    return std::min(step, greatestDensity);
}

float Sprite::Bounded(float density) const
{
    const float side = std::max(size.x, size.y);
    density = Clamp(density, fewestTexels / side, Atlas::largestPicture / side);
    // Comes last and so beats the lower limit: a bitmap with a longer side of 4 is raised to 2,
    // then brought back to 1, as it has no finer detail.
    return IsBitmap() ? std::min(density, 1.0f) : density;
}

void Sprite::RasterizeAheadAt(float density, Edge edge) const
{
    density = Bounded(density);
    const auto same = [&](const auto& made) { return made.density == density && made.edge == edge; };
    // A variant counts only while its atlas generation is current, whereas patches in `ahead`
    // belong to the sprite and outlast a change. Densities can be compared exactly because drawing
    // runs the same sums on the same arguments.
    const bool isInAtlas = atlasGeneration == Atlas::Instance().Generation() && std::ranges::any_of(variants, same);
    if (!isInAtlas && std::ranges::none_of(ahead, same))
        ahead.push_back({density, edge, PatchAt(density, edge)});
}

AtlasRegion Sprite::RegionAtDensity(float density, Edge edge) const
{
    density = Bounded(density);
    Atlas& atlas = Atlas::Instance();
    // Stores the new generation and compares the old one in one step. Regions from an earlier
    // generation must go before the search below can find them.
    if (std::exchange(atlasGeneration, atlas.Generation()) != atlas.Generation())
        variants.clear();
    const auto same = [&](const auto& made) { return made.density == density && made.edge == edge; };
    if (const auto variant = std::ranges::find_if(variants, same); variant != variants.end())
        return variant->region;

    // What was rasterised ahead serves once; should the atlas forget it, it is rasterised again as it is needed.
    const auto early = std::ranges::find_if(ahead, same);
    Atlas::Patch patch = early != ahead.end() ? std::move(early->patch) : PatchAt(density, edge);
    if (early != ahead.end())
        ahead.erase(early);
    return variants.emplace_back(density, edge, atlas.Add(std::move(patch))).region;
}

Atlas::Patch Sprite::PatchAt(float density, Edge edge) const
{
    const Vector2Int texels = glm::max(glm::round(size * density), 1.0f);
    try {
        return Atlas::Pad(Rasterize(texels), edge);
    } catch (const Error& error) {
        // The placeholder is stretched to the same texels and its region is kept like any other,
        // so a faulty picture is not tried again at each draw.
        Log::ErrorOnce(fmt::format("{}: {}", Path(), error.what()));
        return Atlas::Pad(Placeholder()->Rasterize(texels), edge);
    }
}

Picture Sprite::Rasterize(Vector2Int texels) const
{
    if (IsBitmap())
        return bitmapFile.empty() ? pixels.Resized(texels) : Picture::Load(bitmapFile).Resized(texels);

    // Nested sprites are rasterised from PaintOn, so a cycle comes back here and would never end.
    // The check stands before the guard, or the inner call would clear the flag that the outer one
    // still needs.
    Require(!isRasterizing, "a sprite is a layer of itself");
    isRasterizing = true;
    // Owns no memory: its deleter only clears the flag on every way out, also when a layer throws.
    const std::unique_ptr<bool, decltype([](bool* flag) { *flag = false; })> untilDone(&isRasterizing);
    Picture canvas(texels);
    if (SourceCount() > 0)
        PaintOn(canvas, size);
    for (const PictureLayer& layer : layers)
        layer.PaintOn(canvas, size);
    return canvas;
}

} // namespace ringpath::engine
