/*
 * Checks that the lists of a mesh fit each other, and derives normals and tangents from its
 * triangles. Both calculations validate first, because they then use the indices without further
 * checks. Tangents build on normals, so these are calculated anew if their count differs from that
 * of the vertices.
 */
#include "engine/render/world/Mesh.h"

#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Mesh)

Ref<Mesh> Mesh::Create(std::string name)
{
    return Resources::Adopt(std::make_unique<Mesh>(), std::move(name));
}

void Mesh::Validate() const
{
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    Require(triangles.size() % 3 == 0 && std::ranges::all_of(triangles, isVertex),
            "each triangle of a mesh needs three of its vertices");
    Require(uv.empty() || uv.size() == vertices.size(), "a mesh needs one uv for each vertex, or none");
}

void Mesh::RecalculateNormals()
{
    Validate();
    normals.assign(vertices.size(), {});
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        const auto corners = std::span(triangles).subspan(first, 3);
        const Vector3 origin = vertices[corners[0]];
        // The cross product is twice as long as the triangle's area, so larger triangles count for
        // more in a normal that several share. The sums get their unit length at the end.
        const Vector3 weighted = glm::cross(vertices[corners[1]] - origin, vertices[corners[2]] - origin);
        for (const int corner : corners)
            normals[corner] += weighted;
    }
    std::ranges::transform(normals, normals.begin(), Normalized<3>);
}

void Mesh::RecalculateTangents()
{
    Validate();
    if (normals.size() != vertices.size())
        RecalculateNormals();

    std::vector<Vector3> alongU(vertices.size());
    std::vector<Vector3> alongV(vertices.size());
    for (std::size_t first = 0; first < triangles.size() && !uv.empty(); first += 3) {
        const auto corners = std::span(triangles).subspan(first, 3);
        const auto edge = [&](const auto& values, int to) { return values[corners[to]] - values[corners[0]]; };
        const Vector2 uv1 = edge(uv, 1);
        const Vector2 uv2 = edge(uv, 2);
        // Only the sign of the area in uv is used, so that a mirrored mapping still gives
        // directions in which u and v grow. With uv edges (1, 0) and (0, 1) it is 1, and u runs
        // along the first edge.
        const float winding = Sign(uv1.x * uv2.y - uv2.x * uv1.y);
        for (const int corner : corners) {
            alongU[corner] += (edge(vertices, 1) * uv2.y - edge(vertices, 2) * uv1.y) * winding;
            alongV[corner] += (edge(vertices, 2) * uv1.x - edge(vertices, 1) * uv2.x) * winding;
        }
    }
    tangents.clear();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Takes out the part that lies along the normal, which leaves the tangent at right angles
        // to it.
        const Vector3 tangent = Normalized(alongU[i] - normals[i] * glm::dot(normals[i], alongU[i]));
        tangents.emplace_back(tangent, Sign(glm::dot(glm::cross(normals[i], tangent), alongV[i])));
    }
}

} // namespace ringpath::engine
