#pragma once

#include "engine/render/Affine.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawMesh.h"

namespace ringpath::engine {

/// How a picture is coloured as it is drawn: its white becomes `color` and its black becomes `dark`.
struct Tint {
    Color color = Color::white;
    Color dark = Color::black;
    /// Adds light to what lies behind instead of covering it.
    bool additive = false;

    static Tint Alpha(float alpha) { return {Color::white.WithAlpha(alpha)}; }
};

/// One frame as triangles in screen pixels, y up, in the order in which they are painted. Since the whole atlas is
/// one texture, only a change of the clip rectangle costs a draw call. Its memory is reused from frame to frame.
class DrawList {
public:
    struct Vertex {
        static constexpr std::uint8_t additiveBit = 0x80;

        Vector2 position;
        /// On the atlas page.
        Vector2 uv;
        Color32 color;
        /// The dark colour. In place of alpha it carries the atlas page and `additiveBit`.
        Color32 darkAndPage;
    };

    /// One draw call.
    struct Batch {
        Rect clip;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// A rectangle that already knows its place in the atlas, such as a glyph.
    struct Quad {
        Quad() = default;
        /// Reaches half a texel into the gutter, as a region with `Edge::Soft` needs.
        Quad(const Rect& rect, const AtlasRegion& region, Color top = Color::white, Color bottom = Color::white);

        Rect rect;
        Rect uv;
        Color32 top;
        Color32 bottom;
        std::uint8_t page = 0;
    };

    /// Begins a frame, and lets the atlas trim itself.
    void Reset(Vector2Int screenSize, Color background = Color::black);

    /// Throws `Error` for a mesh that names a vertex which it does not have.
    void Add(const DrawMesh& mesh, AtlasRegion region, Affine toScreen, const Tint& tint = {});
    /// Without a picture.
    void Add(const DrawMesh& mesh, const Affine& toScreen, const Tint& tint = {});
    void Add(std::span<const Quad> quads, Affine toScreen, const Tint& tint = {});
    void AddRect(const Rect& rect, Color color, const Affine& toScreen = {});

    /// Until the matching `PopClip`, draws only inside this rectangle and those pushed before it.
    void PushClip(const Rect& screenRect);
    void PopClip();
    const Rect& Clip() const { return clips.back(); }
    /// False when nothing of the rectangle would be seen.
    bool Shows(const Rect& screenRect) const { return !Clip().Intersection(screenRect).IsEmpty(); }

    /// Pixels to a unit for what is added next while nothing scales it: a canvas's scale factor. Text and sliced
    /// sprites are rasterised exactly for this scale, and at a few fixed steps around it while they grow or shrink.
    void SetRestingScale(float scale) { restingScale = scale; }
    /// The texels to a unit with which to rasterise for a transform of this scale.
    float DensityFor(float scale) const;

    Vector2Int ScreenSize() const { return screenSize; }
    Color Background() const { return background; }
    std::span<const Vertex> Vertices() const { return {vertices.data(), vertexCount}; }
    std::span<const std::uint32_t> Indices() const { return {indices.data(), indexCount}; }
    std::span<const Batch> Batches() const { return batches; }
    int DrawCalls() const { return static_cast<int>(batches.size()); }

private:
    struct Room {
        Vertex* vertices;
        std::uint32_t* indices;
        std::uint32_t firstVertex;
    };

    Room Extend(std::size_t moreVertices, std::size_t moreIndices);

    // These two never shrink, and are filled only up to their counts.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;

    std::vector<Batch> batches;
    std::vector<Rect> clips{Rect{}};
    Vector2Int screenSize;
    Color background;
    float restingScale = 1;
};

} // namespace ringpath::engine
