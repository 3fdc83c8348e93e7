/*
 * Feeds build sources to a single navigation mesh held in the store, and answers point queries
 * through the engine's sampling. The converters turn scene objects into sources, which the caller
 * collects and passes to a build. Queries do not touch the stored mesh directly.
 */
#include "framework/navigation/RuntimeNavMesh.h"

#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/physics/Collider.h"
#include "engine/render/world/MeshFilter.h"
#include "engine/render/world/SpriteRenderer.h"
#include "framework/rays/QorRay3D.h"

namespace ringpath::framework {
namespace {

struct State {
    Ref<NavMeshData> navMeshData;
};

} // namespace

Ref<NavMeshData> RuntimeNavMesh::navMeshData()
{
    return Store::Get<State>().navMeshData;
}

void RuntimeNavMesh::BuildNavMesh(const std::vector<NavMeshBuildSource>& source, const Bounds& bounds, int settingsID,
                                  float agentRadius)
{
    // A reference into the store, so the mesh created here is kept. It is registered only on
    // creation; later builds update the same object.
    Ref<NavMeshData>& data = Store::Get<State>().navMeshData;
    if (!data) {
        data = NavMeshData::Create();
        NavMesh::AddNavMeshData(data);
    }
    // `settingsID` is used as an index into the settings. The radius is changed on a local
    // variable just before the build.
    NavMeshBuildSettings settings = NavMesh::GetSettingsByIndex(settingsID);
    settings.agentRadius = agentRadius;
    NavMeshBuilder::UpdateNavMeshDataAsync(data, settings, source, bounds);
}

NavMeshBuildSource RuntimeNavMesh::MeshToNavMeshBuildSource(Ref<MeshFilter> meshFilter)
{
    return {.shape = NavMeshBuildSource::Shape::Mesh,
            .sourceObject = meshFilter->mesh,
            .transform = meshFilter->GetNode()->LocalToWorld()};
}

NavMeshBuildSource RuntimeNavMesh::SpriteToNavMeshBuildSource(Ref<SpriteRenderer> spriteRenderer)
{
    return {.shape = NavMeshBuildSource::Shape::Mesh,
            .sourceObject = QorRay3D::GetSpriteMesh(spriteRenderer->sprite),
            .transform = spriteRenderer->GetNode()->LocalToWorld()};
}

NavMeshBuildSource RuntimeNavMesh::BoxColliderToNavMeshBuildSource(Ref<BoxCollider> boxCollider, int area)
{
    const Ref<Node> node = boxCollider->GetNode();
    // Placed at the box's centre in the world, turned and scaled as its node is in the world.
    Matrix placement = glm::mat4_cast(node->Rotation());
    const Vector3 scale = node->Scale();
    // Scaling the columns of the rotation stretches the box along its own axes, before it is
    // turned. A size of 1 under a scale of 2 becomes 2 wide.
    for (int axis = 0; axis < 3; ++axis)
        placement[axis] *= scale[axis];
    // The size says nothing of the collider's `center`, so the translation must include it: an
    // unturned node at x = 10 with scale 2 and a centre of 1 puts the box at 12.
    placement[3] = Vector4(node->PointToWorld(boxCollider->center), 1);
    return {.shape = NavMeshBuildSource::Shape::Box, .size = boxCollider->size, .transform = placement, .area = area};
}

Vector3 RuntimeNavMesh::GetRandomPointOnNavMesh(Vector3 origin, float radius, int layerMask)
{
    // The radius counts twice, once for the random point and once for the search around it, so
    // with a radius of 5 the result can lie up to 10 from `origin`.
    const Vector3 around = Rng::InsideUnitSphere() * radius + origin;
    const auto hit = NavMesh::SamplePosition(around, radius, layerMask);
    return hit ? hit->position : origin;
}

Vector3 RuntimeNavMesh::GetNearestPointOnNavMesh(Vector3 origin, float radius, int layerMask)
{
    const auto hit = NavMesh::SamplePosition(origin, radius, layerMask);
    return hit ? hit->position : origin;
}

bool RuntimeNavMesh::NavmeshContainPoint(Vector3 point, float radius, int layerMask)
{
    // `radius` acts as a tolerance: a point 0.3 off the mesh counts as contained with a radius of
    // 0.5.
    return NavMesh::SamplePosition(point, radius, layerMask).has_value();
}

} // namespace ringpath::framework
