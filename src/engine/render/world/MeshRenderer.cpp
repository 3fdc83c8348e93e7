/*
 * Projects the mesh of the node's filter to the screen, sorts its triangles by depth and passes
 * them on to be drawn with the material. The mesh is validated at each draw, since its lists are
 * public and may have changed after loading.
 */
#include "engine/render/world/MeshRenderer.h"

#include "engine/render/world/Mesh.h"
#include "engine/render/world/MeshFilter.h"
#include "engine/scene/Node.h"

namespace ringpath::engine {

RINGPATH_REGISTER(MeshRenderer)

void MeshRenderer::Draw(DrawList& list, const WorldView& view) const
{
    const Ref<MeshFilter> filter = GetNode()->Get<MeshFilter>();
    if (!filter || !filter->mesh)
        return;
    const Mesh& mesh = *filter->mesh;
    mesh.Validate();

    const Matrix toScreen = view.worldToScreen * GetNode()->LocalToWorld();
    onScreen.Clear();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        onScreen.vertices.push_back(
            {TransformPoint(toScreen, mesh.vertices[i]), mesh.uv.empty() ? Vector2() : mesh.uv[i]});

    byDistance.clear();
    for (std::size_t first = 0; first < mesh.triangles.size(); first += 3) {
        Vector3 sum;
        for (const int corner : std::span(mesh.triangles).subspan(first, 3))
            sum += mesh.vertices[corner];
        // Negated, so that an ascending sort puts the far triangles first: depths 5 and 2 become
        // -5 and -2. At equal depth the index decides, which keeps the order steady.
        byDistance.emplace_back(-TransformPoint(toScreen, sum / 3.0f).z, first);
    }
    std::ranges::sort(byDistance);
    for (const auto& [nearness, first] : byDistance)
        onScreen.AddTriangle(mesh.triangles[first], mesh.triangles[first + 1], mesh.triangles[first + 2]);
    DrawTextured(list, onScreen, view);
}

} // namespace ringpath::engine
