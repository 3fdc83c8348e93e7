#pragma once

#include "engine/render/DrawMesh.h"
#include "engine/ui/layout/Extent.h"

#include <array>
#include <span>

namespace ringpath::engine {

class Sprite;

/// How a picture is laid along one side of a rectangle: the lines at which its texture coordinate changes pace.
class Strip {
public:
    struct Line {
        float position;
        float uv;
    };

    /// The whole picture, stretched.
    Strip(float from, float to);

    /// Gives the sprite's borders their own size, or less where they do not fit, and stretches or repeats the rest.
    void Slice(const Sprite& sprite, Axis axis, float pixelsPerUnit, bool tiled);
    /// Cuts off what lies outside these shares of its length.
    void Keep(float fromShare, float toShare);

    std::span<const Line> Lines() const { return {lines.data(), count}; }

private:
    /// Tiles grow rather than pass this number.
    static constexpr int mostTiles = 64;

    void Add(float position, float uv) { lines[count++] = {position, uv}; }

    std::array<Line, 2 * mostTiles + 2> lines;
    std::size_t count = 0;
};

/// A quad for each cell between the lines of two strips; without `center`, only for the outermost cells.
void AddGrid(DrawMesh& mesh, const Strip& columns, const Strip& rows, bool center, Color color);
/// The part of a rectangle that a hand sweeps in this share of a turn, from the top.
void AddSector(DrawMesh& mesh, const Rect& rect, float share, bool clockwise, Color color);

} // namespace ringpath::engine
