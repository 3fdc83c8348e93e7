#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/art/PictureLayer.h"
#include "engine/scene/Asset.h"

namespace ringpath::engine {

/// A picture that can be drawn: an ".svg" or ".png" file, or layers of emoji, drawings and shapes. Its own fields
/// describe the lowest layer, and `layers` lie over that. It is rasterised when it is first drawn, for the size at
/// which it is drawn, so its "pixels" are only its unit of length.
class Sprite : public Asset, private PictureLayer {
public:
    /// Lasts until shutdown.
    static Ref<Sprite> FromPixels(Picture picture, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    /// What is seen in place of a picture that is missing.
    static Ref<Sprite> Placeholder();
    /// The sprite at a resource path, or the placeholder, with an error logged once.
    static Ref<Sprite> LoadOrPlaceholder(std::string_view path);
    static std::unique_ptr<Asset> Import(const std::filesystem::path& file);

    /// In sprite pixels, as are the pivot, the border and the padding.
    Vector2 Size() const { return size; }
    /// From the bottom left corner.
    Vector2 Pivot() const { return pivot * size; }
    /// How far inside the slicing lines lie: left, bottom, right, top.
    Vector4 Border() const { return border; }
    bool HasBorder() const { return border != Vector4(); }
    /// The clear margin that was cut off when it was packed; we cut none.
    Vector4 Padding() const { return {}; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// In world units, around the pivot.
    Rect Bounds() const { return Rect::FromCorners(-Pivot() / pixelsPerUnit, (size - Pivot()) / pixelsPerUnit); }

    /// Texture coordinates for a `DrawMesh`: left, bottom, right, top.
    Vector4 OuterUV() const { return {0, 0, 1, 1}; }
    Vector4 InnerUV() const { return OuterUV() + border / Vector4(size, -size); }
    /// The two triangles that cover its bounds.
    DrawMesh Geometry() const;

    /// Over its bounds, with edges that are smooth at any angle.
    void Draw(DrawList& list, const Affine& toScreen, const Tint& tint = {}) const;
    /// On a mesh in which the whole picture would cover `coveredSize`.
    void DrawStretched(DrawList& list, const DrawMesh& mesh, Vector2 coveredSize, const Affine& toScreen,
                       const Tint& tint = {}) const;
    /// On a mesh whose corners or tiles show it at `unitsPerPixel`. At the list's resting scale, texel meets pixel.
    void DrawSliced(DrawList& list, const DrawMesh& mesh, float unitsPerPixel, const Affine& toScreen,
                    const Tint& tint = {}) const;

    /// Rasterises now what `Draw` and `DrawStretched` with the same arguments will need, and keeps it until then: for
    /// art that first appears in a frame of play, at a moment when a pause is not seen.
    void RasterizeAhead(const Affine& toScreen) const;
    void RasterizeAheadStretched(Vector2 coveredSize, const Affine& toScreen) const;

    /// Its place in the atlas, for drawing a sprite pixel about as large as `screenScale` screen pixels.
    AtlasRegion Region(float screenScale, Edge edge) const;
    /// Throws `Error` when it cannot be made; drawing logs that once and shows the placeholder.
    Picture Rasterize(Vector2Int texels) const;

private:
    struct Variant {
        float density;
        Edge edge;
        AtlasRegion region;
    };
    /// Rasterised ahead of its first draw, which hands it to the atlas.
    struct Ahead {
        float density;
        Edge edge;
        Atlas::Patch patch;
    };

    void OnLoaded() override;
    float DensityFor(float screenScale) const;
    float StretchedScale(Vector2 coveredSize, const Affine& toScreen) const;
    /// Within the limits of its size and kind.
    float Bounded(float density) const;
    void RasterizeAheadAt(float density, Edge edge) const;
    AtlasRegion RegionAtDensity(float density, Edge edge) const;
    /// Logs a picture that cannot be made, and gives the placeholder's.
    Atlas::Patch PatchAt(float density, Edge edge) const;
    bool IsBitmap() const { return !pixels.IsEmpty() || !bitmapFile.empty(); }

    std::vector<PictureLayer> layers;
    /// By default that of its lowest layer's source, which is 128 for an emoji or a shape.
    Vector2 size;
    /// As a share of the size.
    Vector2 pivot{0.5f};
    /// By default that of its lowest layer's shape or sprite.
    Vector4 border;
    float pixelsPerUnit = 100;

    Picture pixels;
    std::filesystem::path bitmapFile;

    mutable std::vector<Variant> variants;
    mutable std::vector<Ahead> ahead;
    mutable int atlasGeneration = 0;
    mutable bool isRasterizing = false;

    RINGPATH_FIELDS(Sprite, Asset, emoji, sprite, svg, shape, hue, saturation, brightness, recolor, tint, mirror, scale,
                    rotate, offset, layers, size, pivot, border, pixelsPerUnit)
};

} // namespace ringpath::engine
