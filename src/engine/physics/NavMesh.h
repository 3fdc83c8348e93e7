#pragma once

#include "engine/physics/Bounds.h"
#include "engine/scene/Asset.h"

#include <memory>

namespace ringpath::engine {

class Mesh;

/// Numbered kinds of walkable ground; a query names those it may use in a mask, bit n for area n. Only areas 0 to 15
/// can be asked for.
constexpr int navMeshAreaCount = 16;

/// The agent that a navigation mesh is made for, in world units and degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float agentClimb = 0.4f;
    float agentSlope = 45;
    /// The side of a cell in which the ground is sampled.
    float voxelSize = 0.1f;
};

/// One piece of geometry that a navigation mesh is built from: a mesh, or a box of `size` about its centre.
struct NavMeshBuildSource {
    enum class Shape { Mesh, Box };

    Shape shape = Shape::Mesh;
    Ref<Mesh> sourceObject;
    Vector3 size{0};
    Matrix transform{1};
    int area = 0;
};

/// The nearest point found on a navigation mesh.
struct NavMeshHit {
    Vector3 position{0};
    float distance = 0;
    int area = 0;
};

/// A navigation mesh, built by `NavMeshBuilder`. Queries see it once it is registered with `NavMesh`.
class NavMeshData : public Asset {
public:
    NavMeshData();
    ~NavMeshData() override;

    /// Made in code; kept until shutdown.
    static Ref<NavMeshData> Create();

    /// The built mesh; its contents are known to the builder alone.
    struct Built;

    bool IsEmpty() const;
    std::optional<NavMeshHit> Nearest(Vector3 position, float maxDistance, int areaMask) const;

private:
    friend class NavMeshBuilder;

    std::unique_ptr<Built> built;

    RINGPATH_FIELDS(NavMeshData, Asset)
};

/// The navigation meshes that queries search.
class NavMesh {
public:
    static constexpr int allAreas = -1;

    /// Adding the same data twice keeps it once.
    static void AddNavMeshData(Ref<NavMeshData> data);
    static bool Contains(Ref<NavMeshData> data);
    /// The point of the registered meshes nearest to `source` within `maxDistance`, on an area in `areaMask`.
    static std::optional<NavMeshHit> SamplePosition(Vector3 source, float maxDistance, int areaMask = allAreas);
    /// The agents that meshes are built for; index 0 is a person-sized one, and an unknown index gives it too.
    static NavMeshBuildSettings GetSettingsByIndex(int index);
};

/// Builds navigation meshes from geometry, on the game's thread.
class NavMeshBuilder {
public:
    /// Replaces the content of `data` by a mesh of the sources within `bounds`. The sources are read now and the mesh
    /// is built at the start of the next frame, so queries see the old mesh until then.
    static void UpdateNavMeshDataAsync(Ref<NavMeshData> data, const NavMeshBuildSettings& settings,
                                       const std::vector<NavMeshBuildSource>& sources, const Bounds& bounds);
};

} // namespace ringpath::engine
