/*
 * Builds a graphic's mesh when it is first needed and paints it over its shadows. GetMesh fills
 * the mesh again only after it was marked dirty, and measures its bounds at the same time. Draw
 * skips the graphic when those bounds do not show, then calls Paint for each shadow copy and last
 * for the graphic itself.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Shadow.h"

namespace ringpath::engine {
namespace {

Rect BoundsOf(const DrawMesh& mesh)
{
    if (mesh.vertices.empty())
        return {};
    Vector2 min = mesh.vertices.front().position;
    // Starts from a real vertex, because starting from zero would stretch the bounds to the
    // origin.
    Vector2 max = min;
    for (const DrawMesh::Vertex& vertex : mesh.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromCorners(min, max);
}

} // namespace

RINGPATH_REGISTER(Graphic)

void Graphic::SetColor(Color newColor)
{
    // The colour is stored in the vertices, so a new one needs a new mesh. The state tint is
    // applied in Draw and needs none.
    if (std::exchange(color, newColor) != newColor)
        MarkMeshDirty();
}

const DrawMesh& Graphic::GetMesh()
{
    // The flag is cleared before the fill, so a mark made during it holds for the next call.
    if (std::exchange(isMeshDirty, false)) {
        mesh.Clear();
        OnPopulateMesh(mesh);
        meshBounds = BoundsOf(mesh);
    }
    return mesh;
}

void Graphic::OnPopulateMesh(DrawMesh& toFill)
{
    if (color.a > 0 && !LocalRect().IsEmpty())
        toFill.AddQuad(LocalRect(), color);
}

Rect Graphic::DrawnBounds()
{
    // The bounds are out of date until a dirty mesh is rebuilt.
    GetMesh();
    return meshBounds;
}

void Graphic::Paint(DrawList& list, const Affine& toScreen, const Tint& tint)
{
    list.Add(GetMesh(), toScreen, tint);
}

void Graphic::Draw(DrawList& list, float alpha)
{
    const Affine toScreen = Affine::From(GetNode()->LocalToWorld());
    if (!list.Shows(toScreen.Bounds(DrawnBounds())))
        return;
    const Color tint = stateTint.WithAlpha(stateTint.a * alpha);

    for (const auto& component : GetNode()->ComponentSpan()) {
        if (!component->Is<Shadow>() || !component->IsEnabled())
            continue;
        const auto& effect = static_cast<const Shadow&>(*component);
        const Color shade = effect.GetColor();
        // The shift comes before the screen transform, so the distance is in local units and turns
        // and scales with the node.
        for (const Vector2& direction : effect.Directions())
            Paint(list, toScreen * Affine::At(effect.Distance() * direction),
                  {shade.WithAlpha(shade.a * tint.a), shade});
    }
    Paint(list, toScreen, {tint});
}

} // namespace ringpath::engine
