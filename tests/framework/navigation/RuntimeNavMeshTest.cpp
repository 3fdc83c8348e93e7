#include "framework/navigation/RuntimeNavMesh.h"

#include "engine/physics/Collider.h"
#include "engine/render/world/MeshFilter.h"
#include "framework/meshes/BuiltinMesh.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using framework::BuiltinMesh;
using framework::RuntimeNavMesh;

constexpr int everyArea = -1;

class RuntimeNavMeshTest : public EngineTest {
protected:
    /// A floor of 10 × 10 about the origin, from the built-in quad.
    NavMeshBuildSource Floor()
    {
        const Ref<Node> node = Node::Create("Floor");
        node->SetLocalScale({10, 1, 10});
        const Ref<MeshFilter> filter = node->Add<MeshFilter>();
        filter->mesh = BuiltinMesh::horizontalQuad();
        return RuntimeNavMesh::MeshToNavMeshBuildSource(filter);
    }

    const Bounds bounds{{-20, -5, -20}, {20, 5, 20}};
};

TEST_F(RuntimeNavMeshTest, AFloorAnswersNearestPointsWithinTheRadius)
{
    RuntimeNavMesh::BuildNavMesh({Floor()}, bounds, 0, 0.5f);
    // The build finishes at the next frame; until then there is no mesh.
    EXPECT_FALSE(RuntimeNavMesh::NavmeshContainPoint({0, 0, 0}, 1, everyArea));
    Step();

    EXPECT_TRUE(RuntimeNavMesh::NavmeshContainPoint({0, 0.5f, 0}, 1, everyArea));
    const Vector3 above = RuntimeNavMesh::GetNearestPointOnNavMesh({1, 0.5f, 2}, 1, everyArea);
    EXPECT_NEAR(above.x, 1, 0.05f);
    EXPECT_NEAR(above.y, 0, 0.2f);
    EXPECT_NEAR(above.z, 2, 0.05f);

    // The agent's radius keeps it half a unit from the floor's edge at x = 5.
    const Vector3 edge = RuntimeNavMesh::GetNearestPointOnNavMesh({6, 0, 0}, 2, everyArea);
    EXPECT_NEAR(edge.x, 4.5f, 0.15f);

    // Farther than the radius: the position itself.
    EXPECT_EQ(RuntimeNavMesh::GetNearestPointOnNavMesh({0, 3, 0}, 1, everyArea), Vector3(0, 3, 0));
    EXPECT_FALSE(RuntimeNavMesh::NavmeshContainPoint({8, 0, 0}, 1, everyArea));

    for (int draw = 0; draw < 10; ++draw) {
        const Vector3 point = RuntimeNavMesh::GetRandomPointOnNavMesh({0, 0, 0}, 2, everyArea);
        EXPECT_LE(glm::length(Vector2(point.x, point.z)), 2 * std::sqrt(2.0f)) << draw;
        EXPECT_NEAR(point.y, 0, 0.2f) << draw;
    }
}

TEST_F(RuntimeNavMeshTest, ARebuildReplacesTheMeshAfterTheFrameAndRegistersItOnce)
{
    RuntimeNavMesh::BuildNavMesh({Floor()}, bounds, 0, 0.5f);
    Step();
    const Ref<NavMeshData> data = RuntimeNavMesh::navMeshData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(NavMesh::Contains(data));

    // A box of 4 × 1 × 4 standing on area 2, on its own: its top is the only ground.
    const Ref<Node> node = Node::Create("Crate");
    node->SetPosition({10, 0.5f, 10});
    const Ref<BoxCollider> box = node->Add<BoxCollider>();
    box->size = {4, 1, 4};
    RuntimeNavMesh::BuildNavMesh({RuntimeNavMesh::BoxColliderToNavMeshBuildSource(box, 2)}, bounds, 0, 0.5f);
    EXPECT_EQ(RuntimeNavMesh::navMeshData(), data);
    EXPECT_TRUE(RuntimeNavMesh::NavmeshContainPoint({0, 0, 0}, 1, everyArea));
    Step();
    EXPECT_FALSE(RuntimeNavMesh::NavmeshContainPoint({0, 0, 0}, 1, everyArea));
    EXPECT_TRUE(RuntimeNavMesh::NavmeshContainPoint({10, 1, 10}, 0.5f, 1 << 2));
    EXPECT_FALSE(RuntimeNavMesh::NavmeshContainPoint({10, 1, 10}, 0.5f, 1 << 0));
    EXPECT_NEAR(RuntimeNavMesh::GetNearestPointOnNavMesh({10, 1.5f, 10}, 1, everyArea).y, 1, 0.2f);
}

} // namespace
} // namespace ringpath
