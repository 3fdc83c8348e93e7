/*
 * Turns rectangles and pictures into triangles. A strip starts as the two ends of one side,
 * `Slice` replaces its lines with borders and tiles, and `Keep` then pulls lines in to cut the
 * ends off; `AddGrid` crosses two strips into quads. `Slice` has to come before `Keep`, since it
 * lays texture coordinates anew from 0 to 1. `AddSector` uses no strips and builds a fan.
 */
#include "engine/ui/ImageMesh.h"

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace ringpath::engine {

Strip::Strip(float from, float to)
{
    Add(from, 0);
    Add(to, 1);
}

void Strip::Slice(const Sprite& sprite, Axis axis, float pixelsPerUnit, bool tiled)
{
    const float from = lines[0].position;
    const float to = lines[count - 1].position;
    const Vector2 innerUv{sprite.InnerUV()[axis], sprite.InnerUV()[axis + 2]};
    Vector2 border = Vector2(sprite.Border()[axis], sprite.Border()[axis + 2]) / pixelsPerUnit;
    const float ownTile = sprite.Size()[axis] / pixelsPerUnit - border.x - border.y;
    // Borders of 10 and 30 on a length of 20 shrink by half, to 5 and 15, and leave no middle.
    if (border.x + border.y > to - from)
        border *= (to - from) / (border.x + border.y);

    const float middle = std::max(to - from - border.x - border.y, 0.0f);
    const float tile = tiled && ownTile > 0 ? std::max(ownTile, middle / mostTiles) : middle;
    // A middle of 25 with tiles of 10 takes three, the last one 5 long and cut halfway through the
    // inner picture.
    const int tiles = middle > 0 ? std::min(CeilToInt(middle / tile), mostTiles) : 1;

    count = 0;
    Add(from, 0);
    for (int i = 0; i < tiles; ++i) {
        const float start = static_cast<float>(i) * tile;
        const float end = std::min(static_cast<float>(i + 1) * tile, middle);
        // Each tile has two lines of its own, because at a seam the coordinate jumps back to the
        // inner start; 64 tiles and the two ends fill the array exactly.
        Add(from + border.x + start, innerUv.x);
        Add(from + border.x + end, Lerp(innerUv.x, innerUv.y, tile > 0 ? (end - start) / tile : 1));
    }
    Add(to, 1);
}

void Strip::Keep(float fromShare, float toShare)
{
    const Strip whole = *this;
    const auto cutAt = [&](float share) -> Line {
        const float position = Lerp(whole.lines[0].position, whole.lines[count - 1].position, share);
        std::size_t next = 1;
        while (next < count - 1 && whole.lines[next].position < position)
            ++next;
        const Line& before = whole.lines[next - 1];
        const Line& after = whole.lines[next];
        return {position, Lerp(before.uv, after.uv, InverseLerp(before.position, after.position, position))};
    };
    const Line first = cutAt(fromShare);
    const Line last = cutAt(toShare);
    // Lines outside move onto the cut and are not removed, so `AddGrid` still tells border cells
    // from inner ones and skips those left without width.
    for (Line& line : std::span(lines.data(), count))
        line = line.position < first.position ? first : line.position > last.position ? last : line;
}

void AddGrid(DrawMesh& mesh, const Strip& columns, const Strip& rows, bool center, Color color)
{
    const std::span<const Strip::Line> xs = columns.Lines();
    const std::span<const Strip::Line> ys = rows.Lines();
    const int width = static_cast<int>(xs.size());
    const int height = static_cast<int>(ys.size());
    const int first = mesh.VertexCount();
    const Color32 packed = Color32::From(color);
    for (const Strip::Line& y : ys)
        for (const Strip::Line& x : xs)
            mesh.vertices.push_back({{x.position, y.position}, {x.uv, y.uv}, packed});

    for (int row = 0; row < height - 1; ++row) {
        for (int column = 0; column < width - 1; ++column) {
            // Of four lines by four, only the middle one of the nine cells is inner; a strip of
            // two lines has no inner cell, so a plain rectangle is drawn without `center` too.
            const bool isInner = row > 0 && row < height - 2 && column > 0 && column < width - 2;
            const bool hasArea =
                xs[column].position < xs[column + 1].position && ys[row].position < ys[row + 1].position;
            if (!hasArea || (isInner && !center))
                continue;
            const int corner = first + row * width + column;
            mesh.AddTriangle(corner, corner + width, corner + width + 1);
            mesh.AddTriangle(corner + width + 1, corner + 1, corner);
        }
    }
}

void AddSector(DrawMesh& mesh, const Rect& rect, float share, bool clockwise, Color color)
{
    if (share <= 0)
        return;
    const int hub = mesh.VertexCount();
    mesh.AddVertex(rect.Center(), color, Vector2(0.5f));
    const auto addRim = [&](float turns) {
        const float angle = glm::radians(clockwise ? 360 * turns : -360 * turns);
        const Vector2 hand{std::sin(angle), std::cos(angle)};
        // Dividing by the longer component pushes the hand out to the edge: an eighth of a turn
        // clockwise gives (1, 1), a corner, whatever the rectangle's shape.
        const Vector2 uv = 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
        mesh.AddVertex(rect.Min() + uv * rect.Size(), color, uv);
    };

    addRim(0);
    // Without these points a triangle would cut off the corners passed. A share of 0.5 has rim
    // points at 0, 0.125, 0.375 and 0.5, hence three triangles.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner < share)
            addRim(corner);
    addRim(share);
    for (int rim = hub + 1; rim < mesh.VertexCount() - 1; ++rim)
        mesh.AddTriangle(hub, rim, rim + 1);
}

} // namespace ringpath::engine
