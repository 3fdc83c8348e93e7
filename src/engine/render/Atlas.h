#pragma once

#include "engine/render/Picture.h"

#include <cstdint>
#include <memory>

namespace ringpath::engine {

/// What is seen just outside a picture when it is filtered.
enum class Edge {
    /// Its outermost pixels again: for what is stretched, sliced or tiled.
    Clamped,
    /// Nothing, which smooths the outline of what is turned.
    Soft,
};

/// Where a picture lies in the atlas. It holds while the atlas's generation stays the same.
struct AtlasRegion {
    Vector2 origin;
    Vector2 extent;
    /// In texels.
    Vector2Int size;
    std::uint8_t page = 0;

    /// From the picture's own coordinates, (0, 0) at its bottom left and (1, 1) at its top right.
    Vector2 Map(Vector2 uv) const { return origin + uv * extent; }
};

/// Every glyph and sprite that has been drawn lately, packed onto the pages of one array texture. It lies in memory,
/// so that frames are built without a graphics context; a painter uploads the patches that it has not seen yet.
class Atlas {
public:
    static constexpr int pageSize = 2048;
    /// Leaves room for a gutter of one texel.
    static constexpr int largestPicture = pageSize - 2;

    /// A picture with its gutter, multiplied by its alpha. Moved, never copied, as the list of patches grows.
    struct Patch {
        explicit Patch(Picture pixels) : pixels(std::move(pixels)) {}
        Patch(const Patch&) = delete;
        Patch& operator=(const Patch&) = delete;
        Patch(Patch&&) noexcept = default;
        Patch& operator=(Patch&&) noexcept = default;
        ~Patch() = default;

        Picture pixels;
        Vector2Int position;
        int page = 0;
    };

    static Atlas& Instance();
    Atlas();
    ~Atlas();

    /// A picture too large for a page is scaled down.
    AtlasRegion Add(const Picture& picture, Edge edge);
    /// Plain white, for what has no picture.
    const AtlasRegion& White() const { return white; }

    /// Forgets everything once sizes that are no longer drawn have piled up. Call it between frames only.
    void Trim();
    /// Changes when the atlas forgets; whoever keeps a region then adds its picture again. Never 0.
    int Generation() const { return generation; }

    int PageCount() const { return static_cast<int>(pages.size()); }
    /// Only grows within a generation.
    std::span<const Patch> Patches() const { return patches; }

private:
    struct Page;

    void Reset();
    void Place(Patch& patch);

    std::vector<std::unique_ptr<Page>> pages;
    std::vector<Patch> patches;
    AtlasRegion white;
    int generation = 0;
    /// 0 until the first frame of a generation has shown how much is really needed.
    int pageBudget = 0;
};

} // namespace ringpath::engine
