#pragma once

#include "engine/physics/NavMesh.h"

namespace ringpath::engine {
class BoxCollider;
class MeshFilter;
class SpriteRenderer;
} // namespace ringpath::engine

namespace ringpath::framework {

/// Builds one navigation mesh while the game runs, from meshes, sprites and boxes, and asks it for points. Every build
/// replaces the same mesh; a query made before a build has finished sees the mesh as it was.
class RuntimeNavMesh {
public:
    /// Starts a build for the agent of `settingsID` with its radius set to `agentRadius`. It reports nothing.
    static void BuildNavMesh(const std::vector<NavMeshBuildSource>& source, const Bounds& bounds, int settingsID,
                             float agentRadius);

    static NavMeshBuildSource MeshToNavMeshBuildSource(Ref<MeshFilter> meshFilter);
    static NavMeshBuildSource SpriteToNavMeshBuildSource(Ref<SpriteRenderer> spriteRenderer);
    static NavMeshBuildSource BoxColliderToNavMeshBuildSource(Ref<BoxCollider> boxCollider, int area);

    /// A point of the mesh near a random one within `radius` of `origin`, or `origin` when there is none.
    static Vector3 GetRandomPointOnNavMesh(Vector3 origin, float radius, int layerMask);
    /// The point of the mesh nearest to `origin` within `radius`, or `origin` when there is none.
    static Vector3 GetNearestPointOnNavMesh(Vector3 origin, float radius, int layerMask);
    static bool NavmeshContainPoint(Vector3 point, float radius, int layerMask);

    /// The mesh that the builds fill; none before the first.
    static Ref<NavMeshData> navMeshData();
};

} // namespace ringpath::framework
