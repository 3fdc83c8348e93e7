/*
 * Gathers a frame's triangles into one vertex and one index array, cut into batches wherever the
 * clip rectangle changes. A frame begins with `Reset`; each `Add` then skips what cannot be seen,
 * reserves space through `Extend`, and writes vertices already transformed, tinted and mapped to
 * the atlas. `PushClip` and `PopClip` keep a stack whose top decides which batch the next
 * triangles join.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Error.h"

namespace ringpath::engine {
namespace {

/// A tint in the form in which vertices take it.
class Dye {
public:
    explicit Dye(const Tint& tint)
        : color(Color32::From(tint.color)),
          dark(Color32::From(tint.dark)),
          flags(tint.additive ? DrawList::Vertex::additiveBit : 0),
          isNeutral(tint.color == Color::white)
    {}

    Color32 Over(Color32 own) const
    {
        if (isNeutral)
            return own;
        return {Product(own.r, color.r), Product(own.g, color.g), Product(own.b, color.b), Product(own.a, color.a)};
    }

    Color32 DarkAndPage(std::uint8_t page) const
    {
        // Page numbers stay below the atlas's limit of 64, so they never touch the additive bit:
        // page 5 drawn additively becomes 0x85.
        return {dark.r, dark.g, dark.b, static_cast<std::uint8_t>(page | flags)};
    }

private:
    static std::uint8_t Product(unsigned x, unsigned y) { return static_cast<std::uint8_t>((x * y + 127) / 255); }

    Color32 color;
    Color32 dark;
    std::uint8_t flags;
    bool isNeutral;
};

Rect Grown(const Rect& rect, Vector2 share)
{
    return Rect::FromCorners(rect.Min() - rect.Size() * share, rect.Max() + rect.Size() * share);
}

} // namespace

DrawList::Quad::Quad(const Rect& rect, const AtlasRegion& region, Color top, Color bottom)
    : top(Color32::From(top)), bottom(Color32::From(bottom)), page(region.page)
{
    // Rectangle and texture coordinates grow by the same share, so the picture keeps its scale. At
    // 10 texels across, the share is 0.05, and a rectangle 20 wide gains 1 on either side. The
    // white region has no extent and no gutter to reach into, so it does not grow.
    const Vector2 halfTexel = region.extent.x == 0 ? Vector2() : 0.5f / Vector2(region.size);
    this->rect = Grown(rect, halfTexel);
    uv = Rect::FromCorners(region.Map(-halfTexel), region.Map(1.0f + halfTexel));
}

void DrawList::Reset(Vector2Int size, Color backgroundColor)
{
    // This must come before anything is added: a trim may void every region, and the quads of a
    // frame have to agree with the atlas that it is painted with.
    Atlas::Instance().Trim();
    screenSize = glm::max(size, 1);
    background = backgroundColor;
    restingScale = 1;
    vertexCount = 0;
    indexCount = 0;
    batches.clear();
    clips.assign(1, Rect::FromCorners({}, screenSize));
}

DrawList::Room DrawList::Extend(std::size_t moreVertices, std::size_t moreIndices)
{
    // Growing may move the arrays, so a `Room` is good only until the next call. With 100 vertices
    // in use and 28 more wanted, an array that is too short grows to 256.
    if (vertexCount + moreVertices > vertices.size())
        vertices.resize(2 * (vertexCount + moreVertices));
    if (indexCount + moreIndices > indices.size())
        indices.resize(2 * (indexCount + moreIndices));
    // Only the clip of the last batch counts, so a rectangle that is pushed and popped with
    // nothing drawn in between costs no batch.
    if (batches.empty() || batches.back().clip != Clip())
        batches.push_back({Clip(), static_cast<int>(indexCount)});

    const Room room{&vertices[vertexCount], &indices[indexCount], static_cast<std::uint32_t>(vertexCount)};
    vertexCount += moreVertices;
    indexCount += moreIndices;
    batches.back().indexCount += static_cast<int>(moreIndices);
    return room;
}

// The region and the placement are taken by value, so that the compiler need not read them again after each write.
void DrawList::Add(const DrawMesh& mesh, AtlasRegion region, Affine toScreen, const Tint& tint)
{
    if (mesh.indices.empty() || tint.color.a <= 0 || Clip().IsEmpty())
        return;
    std::uint32_t greatestIndex = 0;
    for (const std::uint32_t index : mesh.indices)
        greatestIndex = std::max(greatestIndex, index);
    // Checked before `Extend`, so that a faulty mesh leaves the list as it was.
    Require(greatestIndex < mesh.vertices.size() && mesh.indices.size() % 3 == 0,
            "a mesh's triangle lacks one of its vertices");

    const Dye dye(tint);
    Room room = Extend(mesh.vertices.size(), mesh.indices.size());
    for (const DrawMesh::Vertex& vertex : mesh.vertices)
        *room.vertices++ = {toScreen(vertex.position), region.Map(vertex.uv), dye.Over(vertex.color),
                            dye.DarkAndPage(region.page)};
    // A mesh counts its vertices from 0: its index 2 becomes 42 when 40 vertices came before it.
    for (const std::uint32_t index : mesh.indices)
        *room.indices++ = room.firstVertex + index;
}

void DrawList::Add(const DrawMesh& mesh, const Affine& toScreen, const Tint& tint)
{
    Add(mesh, Atlas::Instance().White(), toScreen, tint);
}

void DrawList::Add(std::span<const Quad> quads, Affine toScreen, const Tint& tint)
{
    if (quads.empty() || tint.color.a <= 0 || Clip().IsEmpty())
        return;
    const Dye dye(tint);
    Room room = Extend(4 * quads.size(), 6 * quads.size());
    for (const Quad& quad : quads) {
        // The transform is affine, so one corner and two edges give the other three corners by
        // addition.
        const Vector2 corner = toScreen(quad.rect.Min());
        const Vector2 across = toScreen.xAxis * quad.rect.width;
        const Vector2 up = toScreen.yAxis * quad.rect.height;
        const Vector2 uvMin = quad.uv.Min();
        const Vector2 uvMax = quad.uv.Max();
        const Color32 top = dye.Over(quad.top);
        const Color32 bottom = dye.Over(quad.bottom);
        const Color32 dark = dye.DarkAndPage(quad.page);
        *room.vertices++ = {corner, uvMin, bottom, dark};
        *room.vertices++ = {corner + up, {uvMin.x, uvMax.y}, top, dark};
        *room.vertices++ = {corner + up + across, uvMax, top, dark};
        *room.vertices++ = {corner + across, {uvMax.x, uvMin.y}, bottom, dark};
        for (const std::uint32_t index : {0, 1, 2, 2, 3, 0})
            *room.indices++ = room.firstVertex + index;
        // Each quad's indices start from its own first vertex, so the second quad of a call uses
        // 4, 5, 6, 6, 7, 4 beyond where the first began.
        room.firstVertex += 4;
    }
}

void DrawList::AddRect(const Rect& rect, Color color, const Affine& toScreen)
{
    const Quad quad(rect, Atlas::Instance().White());
    Add({&quad, 1}, toScreen, {color});
}

void DrawList::PushClip(const Rect& screenRect)
{
    // Intersecting with the current top means that a nested clip can only narrow what is drawn.
    clips.push_back(Clip().Intersection(screenRect));
}

void DrawList::PopClip()
{
    // The bottom rectangle, which `Reset` sets to the whole screen, must stay, because `Clip`
    // reads the last one without checking.
    Require(clips.size() > 1, "no clip rectangle was pushed");
    clips.pop_back();
}

float DrawList::DensityFor(float scale) const
{
    const float ratio = scale / restingScale;
    if (std::abs(ratio - 1) < 0.01f)
        return restingScale;
    // Half octaves. Blowing up by a tenth is not seen in motion, and spares most punches a step of their own.
    constexpr float leastRatio = 0.25f;
    // With a resting scale of 2 and a scale of 3 the ratio is 1.5; divided by 1.1 it is 1.36, or
    // 0.45 octaves, which rounds up to half an octave and gives 2.83. Ratios from just above 0.78
    // up to 1.1 come back to the resting scale itself. The least ratio also keeps a scale of 0
    // away from the logarithm.
    return restingScale * std::exp2(std::ceil(2 * std::log2(std::max(leastRatio, ratio / 1.1f))) / 2);
}

} // namespace ringpath::engine
