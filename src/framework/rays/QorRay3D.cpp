/*
 * Runs segment casts and box overlaps against the physics scene, and builds meshes from sprites.
 * Casts write into a stored three-slot buffer that `hitout` exposes, so a caller must read it
 * before the next cast. Meshes live in the same stored state and are built once for each sprite
 * id.
 */
#include "framework/rays/QorRay3D.h"

#include "engine/core/Store.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Mesh.h"
#include "framework/rays/RaySegment.h"

namespace ringpath::framework {
namespace {

struct State {
    std::array<RaycastHit, 3> hitout;
    /// By the sprite's id.
    OrderedMap<int, Ref<Mesh>> spriteMeshDic;
};

Ref<Mesh> MeshOf(const Sprite& sprite)
{
    const DrawMesh geometry = sprite.Geometry();
    const Ref<Mesh> mesh = Mesh::Create(sprite.Name());
    for (const DrawMesh::Vertex& vertex : geometry.vertices) {
        mesh->vertices.emplace_back(vertex.position, 0);
        mesh->uv.push_back(vertex.uv);
        // Sprite geometry is flat, so every vertex lies at z 0 and faces along negative z.
        mesh->normals.emplace_back(0, 0, -1);
    }
    for (const std::uint32_t index : geometry.indices)
        mesh->triangles.push_back(static_cast<int>(index));
    return mesh;
}

} // namespace

int QorRay3D::Raycast(Vector3 start, Vector3 end, LayerMask layerMask)
{
    const auto [direction, distance] = detail::RayBetween(start, end);
    // The count is 0 for a ray of no length, but the buffer is then not written and may still show
    // an older cast.
    return distance > 0 ? Physics::RaycastAll({start, direction}, Store::Get<State>().hitout, distance, layerMask) : 0;
}

std::span<const RaycastHit> QorRay3D::hitout()
{
    return Store::Get<State>().hitout;
}

std::vector<Ref<Collider>> QorRay3D::OverlapBoxWithColllider(const BoxCollider& sender, LayerMask mask,
                                                             Triggers triggerSetting)
{
    const Node& node = *sender.GetNode();
    // A mirrored node has a negative scale, which must not make an extent negative: size 2 at
    // scale -3 gives a half extent of 3.
    const Vector3 halfExtents = sender.size * 0.5f * glm::abs(node.Scale());
    return Physics::OverlapBox(node.PointToWorld(sender.center), halfExtents, node.Rotation(), mask, triggerSetting);
}

Ref<Mesh> QorRay3D::GetSpriteMesh(Ref<Sprite> sprite)
{
    OrderedMap<int, Ref<Mesh>>& meshes = Store::Get<State>().spriteMeshDic;
    const int id = sprite->InstanceId();
    if (const Ref<Mesh>* known = Find(meshes, id))
        return *known;
    // The mesh is built before the entry is inserted, so a failure while building leaves no empty
    // entry behind.
    return meshes[id] = MeshOf(*sprite);
}

} // namespace ringpath::framework
