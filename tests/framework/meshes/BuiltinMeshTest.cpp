/*
 * Checks the shapes, texture coordinates and sharing of the built-in meshes, and the tools that
 * repeat or move a mesh. Most checks read vertices by index, so they fix the order in which the
 * builders write them as well as the shape. The direction of a face is worked out from the order
 * of its triangle's corners, apart from the stored normals.
 */
#include "framework/meshes/BuiltinMesh.h"

#include "engine/core/Math.h"
#include "engine/render/world/Mesh.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using framework::BuiltinMesh;
using framework::MeshTools;
using testing::Each;
using testing::Eq;

class BuiltinMeshTest : public EngineTest {};

/// The direction that each triangle faces, (b - a) × (c - a), normalised.
std::vector<Vector3> Faces(const Mesh& mesh)
{
    std::vector<Vector3> faces;
    for (std::size_t first = 0; first < mesh.triangles.size(); first += 3) {
        const Vector3 a = mesh.vertices[mesh.triangles[first]];
        const Vector3 b = mesh.vertices[mesh.triangles[first + 1]];
        const Vector3 c = mesh.vertices[mesh.triangles[first + 2]];
        const Vector3 cross = glm::cross(b - a, c - a);
        // A triangle without area has no direction and would divide by zero when normalised. It is
        // left out, so the result can be shorter than the number of triangles.
        if (glm::length(cross) > 1e-6f)
            faces.push_back(glm::round(glm::normalize(cross) * 1000.0f) / 1000.0f);
    }
    return faces;
}

TEST_F(BuiltinMeshTest, EachMeshIsBuiltOnceWithItsCountsAndFacing)
{
    struct Case {
        const char* name;
        Ref<Mesh> (*build)();
        std::size_t vertices;
        std::size_t indices;
        // Left empty for meshes that are not checked for one common direction.
        std::optional<Vector3> facing;
    };
    const Vector3 up{0, 1, 0};
    for (const Case& c : {
             Case{"verticalQuad", &BuiltinMesh::verticalQuad, 4, 6, Vector3(0, 0, -1)},
             {"horizontalQuad", &BuiltinMesh::horizontalQuad, 4, 6, up},
             {"verticalQuad_FaceX_Center", &BuiltinMesh::verticalQuad_FaceX_Center, 4, 6, Vector3(-1, 0, 0)},
             {"twoSideBoxMesh", &BuiltinMesh::twoSideBoxMesh, 8, 12, {}},
             {"threeSideBoxMesh", &BuiltinMesh::threeSideBoxMesh, 12, 18, {}},
             {"fourSideBoxMesh", &BuiltinMesh::fourSideBoxMesh, 16, 24, {}},
             {"cyliderMesh", &BuiltinMesh::cyliderMesh, 96, 282, {}},
             {"taperMesh", &BuiltinMesh::taperMesh, 96, 282, {}},
             {"circleBoxMesh", &BuiltinMesh::circleBoxMesh, 10, 24, {}},
             {"uvCircleMesh", &BuiltinMesh::uvCircleMesh, 96, 141, up},
             {"uvHalfCircleMesh", &BuiltinMesh::uvHalfCircleMesh, 48, 69, up},
             {"angle60CircleMesh", &BuiltinMesh::angle60CircleMesh, 16, 21, up},
             {"uvCircleMesh_realUV", &BuiltinMesh::uvCircleMesh_realUV, 96, 282, -up},
             {"angle60CircleConvexHull", &BuiltinMesh::angle60CircleConvexHull, 32, 96, {}},
         }) {
        const Ref<Mesh> mesh = c.build();
        // A second call returns the same object, so a change made to it is seen by every holder.
        EXPECT_EQ(c.build(), mesh) << c.name;
        EXPECT_EQ(mesh->vertices.size(), c.vertices) << c.name;
        EXPECT_EQ(mesh->triangles.size(), c.indices) << c.name;
        EXPECT_NO_THROW(mesh->Validate()) << c.name;
        if (c.facing)
            EXPECT_THAT(Faces(*mesh), Each(Eq(*c.facing))) << c.name;
    }
}

TEST_F(BuiltinMeshTest, BoxFacesLookOutwardAndShareTheTextureByQuarters)
{
    const Ref<Mesh> box = BuiltinMesh::fourSideBoxMesh();
    // Two triangles for each side, in the order front, top, left, right. The box has no back and
    // no bottom.
    EXPECT_EQ(Faces(*box),
              (std::vector<Vector3>{
                  {0, 0, -1}, {0, 0, -1}, {0, 1, 0}, {0, 1, 0}, {-1, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {1, 0, 0}}));
    // The second half of the sixteen vertices draws on one quarter of the texture, with u from 0.5
    // up and v up to 0.5.
    for (int vertex = 8; vertex < 16; ++vertex) {
        EXPECT_GE(box->uv[vertex].x, 0.5f);
        EXPECT_LE(box->uv[vertex].y, 0.5f);
    }
    EXPECT_EQ(box->normals.size(), 16);
    EXPECT_EQ(box->tangents.size(), 16);
}

TEST_F(BuiltinMeshTest, RoundMeshesFaceOutwardWithRadialNormals)
{
    const Ref<Mesh> cylinder = BuiltinMesh::cyliderMesh();
    // The seam is doubled for the texture: the first and last ring points meet.
    EXPECT_NEAR(glm::distance(cylinder->vertices[0], cylinder->vertices[47]), 0, 1e-5f);
    EXPECT_EQ(cylinder->uv[47], Vector2(1, 0));
    EXPECT_EQ(cylinder->uv[48 + 47], Vector2(1, 1));
    for (std::size_t first = 0; first < cylinder->triangles.size(); first += 3) {
        const Vector3 a = cylinder->vertices[cylinder->triangles[first]];
        const Vector3 b = cylinder->vertices[cylinder->triangles[first + 1]];
        const Vector3 c = cylinder->vertices[cylinder->triangles[first + 2]];
        const Vector3 middle = (a + b + c) / 3.0f;
        // The middle of the triangle without its height points away from the axis, so a positive
        // product means that the face looks outward. A triangle without area would give 0 and
        // fail.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), Vector3(middle.x, 0, middle.z)), 0) << first;
    }
    // The stored normal is as long as the radius, not of length 1.
    EXPECT_NEAR(glm::length(cylinder->normals[10]), 0.5f, 1e-6f);
    EXPECT_EQ(cylinder->normals[10], cylinder->normals[48 + 10]);

    // The sector runs from -30 to +30 degrees about +x, and its hull stands 0.5 high on its outline.
    const Ref<Mesh> sector = BuiltinMesh::angle60CircleMesh();
    // The arc's ends lie at radius 0.5, so x is 0.5 * cos 30° = 0.433 and z is 0.5 * sin 30° =
    // 0.25 to either side. Points 0 and 7 are these two ends.
    EXPECT_NEAR(sector->vertices[0].x, 0.5f * std::cos(pi / 6), 1e-6f);
    EXPECT_NEAR(std::abs(sector->vertices[0].z), 0.25f, 1e-6f);
    EXPECT_NEAR(sector->vertices[0].z, -sector->vertices[7].z, 1e-6f);
    const Ref<Mesh> hull = BuiltinMesh::angle60CircleConvexHull();
    // The raised outline comes first and the outline on the ground 16 places later, in the same
    // order.
    EXPECT_EQ(hull->vertices[3], sector->vertices[3] + Vector3(0, 0.5f, 0));
    EXPECT_EQ(hull->vertices[16 + 3], sector->vertices[3]);

    // In the disc with real texture coordinates the centre carries v 0.
    EXPECT_EQ(BuiltinMesh::uvCircleMesh_realUV()->vertices[5], Vector3(0, 0, 0));
    // Here the row at the centre is the second one, while the mesh above has it first.
    EXPECT_EQ(BuiltinMesh::uvCircleMesh()->vertices[48 + 5], Vector3(0, 0, 0));
}

TEST_F(BuiltinMeshTest, AChamferWithinTwoHundredthsReusesTheCachedBox)
{
    const Ref<Mesh> first = BuiltinMesh::twoSideBoxChamferMesh(0.1f);
    // Three quads: the two sides of the plain box and the slope between them.
    EXPECT_EQ(first->vertices.size(), 12);
    EXPECT_EQ(first->triangles.size(), 18);
    // 0.11 is only 0.01 from the cached 0.1, so the caller gets a chamfer slightly different from
    // the one asked for.
    EXPECT_EQ(BuiltinMesh::twoSideBoxChamferMesh(0.11f), first);
    const Ref<Mesh> steeper = BuiltinMesh::twoSideBoxChamferMesh(0.3f);
    EXPECT_NE(steeper, first);
    // The chamfer of 0.3 cuts the front side down to 1 - 0.3 = 0.7 and moves the near edge of the
    // top back to z = 0.3.
    EXPECT_EQ(steeper->vertices[1], Vector3(-0.5f, 0.7f, 0));
    EXPECT_EQ(steeper->vertices[5], Vector3(-0.5f, 1, 0.3f));
    EXPECT_FLOAT_EQ(steeper->uv[5].y, 0.8f);
}

TEST_F(BuiltinMeshTest, RepeatingShortensOnlyTheLastCopyOfAFraction)
{
    const Ref<Mesh> quad = BuiltinMesh::verticalQuad();
    // 2.5 is rounded up to three copies, hence 3 * 4 vertices and 3 * 6 indices.
    const Ref<Mesh> repeated = MeshTools::MeshXRepeat(quad, {1, 0, 0}, 2.5f, {0, 1});
    ASSERT_EQ(repeated->vertices.size(), 12);
    ASSERT_EQ(repeated->triangles.size(), 18);
    EXPECT_EQ(repeated->vertices[4], Vector3(0.5f, -0.5f, 0));
    // The indices of each copy are shifted by the vertices before it; without that, the second
    // copy would draw the first again.
    EXPECT_EQ(repeated->triangles[6], 4 + 0);
    // The third copy is half as wide, about its own x = 0 moved to 2, and its u runs from 0 to 0.5.
    EXPECT_EQ(repeated->vertices[8], Vector3(1.75f, -0.5f, 0));
    EXPECT_EQ(repeated->vertices[9], Vector3(2.25f, -0.5f, 0));
    EXPECT_EQ(repeated->uv[9], Vector2(0.5f, 0));
    EXPECT_EQ(repeated->uv[8], Vector2(0, 0));
    EXPECT_TRUE(repeated->normals.empty());

    // With a whole count the last copy keeps its full width: 0.5 + 1 = 1.5, and u reaches 1.
    const Ref<Mesh> whole = MeshTools::MeshXRepeat(quad, {1, 0, 0}, 2, {0, 1});
    EXPECT_EQ(whole->vertices[5], Vector3(1.5f, -0.5f, 0));
    EXPECT_EQ(whole->uv[5], Vector2(1, 0));
    EXPECT_THROW(MeshTools::MeshXRepeat(quad, {1, 0, 0}, 0, {0, 1}), Error);

    const Ref<Mesh> moved = MeshTools::MeshVerticesOffset(quad, {0, 2, 0});
    EXPECT_EQ(moved->vertices[2], Vector3(0.5f, 2.5f, 0));
    EXPECT_EQ(moved->triangles, quad->triangles);
    EXPECT_EQ(moved->uv, quad->uv);

    BuiltinMesh::SetMeshAllNormal(moved, {0, 0, 1});
    // The call does not give normals to a mesh that has none.
    EXPECT_TRUE(moved->normals.empty());
    // This writes into the shared mesh itself, not into a copy.
    BuiltinMesh::SetMeshAllNormal(quad, {0, 0, 1});
    EXPECT_THAT(quad->normals, Each(Eq(Vector3(0, 0, 1))));
}

} // namespace
} // namespace ringpath
