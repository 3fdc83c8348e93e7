/*
 * Checks physics queries and node helpers against small scenes built in each test. A ray cast
 * returns a hit count and leaves the hits in the static hitout(), so the tests read them before
 * casting again. The overlap test changes one box's transform and repeats the same query, and the
 * mesh test compares a sprite's geometry vertex by vertex. The tree test gives the parent an
 * unusual transform so that local and world values cannot be confused.
 */
#include "engine/render/Sprite.h"
#include "engine/render/world/Mesh.h"
#include "framework/rays/OtherToolTransforms.h"
#include "framework/rays/QorRay2D.h"
#include "framework/rays/QorRay3D.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class RaysTest : public EngineTest {
protected:
    // The collider type is chosen by the caller, so the 3D and flat tests share this. The node is
    // placed before the collider is added.
    template <class Box>
    Ref<Box> BoxAt(const std::string& name, Vector3 position)
    {
        const Ref<Node> node = Node::Create(name);
        node->SetPosition(position);
        return node->Add<Box>();
    }
};

TEST_F(RaysTest, ARayKeepsOnlyTheNearestThreeHits)
{
    std::vector<Ref<BoxCollider>> boxes;
    // The boxes are made farthest first, so boxes[4] stands nearest at x = 2. Hits listed nearest
    // first can therefore not come from creation order.
    for (int i = 5; i >= 1; --i)
        boxes.push_back(BoxAt<BoxCollider>("Box" + std::to_string(i), {2.0f * static_cast<float>(i), 0, 0}));
    EXPECT_EQ(QorRay3D::Raycast({0, 0, 0}, {20, 0, 0}), 3);
    EXPECT_THAT(OtherTool::GetRaycastHitsTransform(QorRay3D::hitout()),
                ElementsAre(boxes[4]->GetNode(), boxes[3]->GetNode(), boxes[2]->GetNode()));
    // The second argument is an end point, not a direction: a ray ending at x = 5 meets the boxes
    // at 2 and 4 and stops short of the one at 6.
    EXPECT_EQ(QorRay3D::Raycast({0, 0, 0}, {5, 0, 0}), 2);
    // Equal start and end points make a ray without length, which hits nothing.
    EXPECT_EQ(QorRay3D::Raycast({3, 0, 0}, {3, 0, 0}), 0);

    // Moving just the nearest box to this layer leaves one hit for the masked ray, although the
    // box at 4 is also in reach.
    boxes[4]->GetNode()->SetLayer(Layer::Body);
    EXPECT_EQ(QorRay3D::Raycast({0, 0, 0}, {5, 0, 0}, LayerMask(Layer::Body)), 1);
    EXPECT_EQ(QorRay3D::hitout()[0].collider, boxes[4]);
}

TEST_F(RaysTest, AFlatRayKeepsOnlyTheNearestThreeHits)
{
    for (int i = 1; i <= 5; ++i)
        BoxAt<BoxCollider2D>("Tile", {2.0f * static_cast<float>(i), 0, 0});
    EXPECT_EQ(QorRay2D::Raycast({0, 0}, {20, 0}), 3);
    // The near face is hit, not the centre: a tile centred at 2 with half width 0.5 starts at 1.5.
    EXPECT_NEAR(QorRay2D::hitout()[0].point.x, 1.5f, 1e-4f);
    EXPECT_EQ(QorRay2D::Raycast({0, 1}, {20, 1}), 0);
    EXPECT_EQ(QorRay2D::Raycast({0, 0}, {0, 0}), 0);
}

TEST_F(RaysTest, ABoxOverlapFollowsItsNodesScaleAndTurn)
{
    const Ref<BoxCollider> box = BoxAt<BoxCollider>("Box", {0, 0, 0});
    // The box reaches 2 along x and 0.1 along y and z. It covers the sphere at x = 1.8 but neither
    // the one at x = 3.4 nor the one at y = 1.8.
    box->size = {4, 0.2f, 0.2f};
    const Ref<SphereCollider> ahead = BoxAt<SphereCollider>("Ahead", {1.8f, 0, 0});
    const Ref<SphereCollider> above = BoxAt<SphereCollider>("Above", {0, 1.8f, 0});
    const Ref<SphereCollider> far = BoxAt<SphereCollider>("Far", {3.4f, 0, 0});
    for (const Ref<SphereCollider>& sphere : {ahead, above, far})
        sphere->radius = 0.1f;

    // A lambda, so the query is run afresh after each change to the box's transform.
    const auto overlapping = [&] {
        return QorRay3D::OverlapBoxWithColllider(*box, LayerMask::All(), Triggers::Include);
    };
    EXPECT_THAT(overlapping(), Contains(Ref<Collider>(ahead)));
    EXPECT_THAT(overlapping(), Not(Contains(Ref<Collider>(far))));

    // The scale doubles the reach to 4, enough for the sphere at 3.4. The negative sign shows that
    // a mirrored box keeps a positive extent.
    box->GetNode()->SetLocalScale({-2, 1, 1});
    EXPECT_THAT(overlapping(), Contains(Ref<Collider>(far)));

    // The scale goes back to 1 first, so the next result depends on the turn alone: the long side
    // now lies along y.
    box->GetNode()->SetLocalScale(1);
    box->GetNode()->SetLocalEuler({0, 0, 90});
    EXPECT_THAT(overlapping(), Contains(Ref<Collider>(above)));
    EXPECT_THAT(overlapping(), Not(Contains(Ref<Collider>(ahead))));
}

TEST_F(RaysTest, ASpritesMeshIsMadeOnceAndFacesTheViewer)
{
    const Ref<Sprite> sprite = Sprite::Placeholder();
    const Ref<Mesh> mesh = QorRay3D::GetSpriteMesh(sprite);
    // The second call returns the same mesh object, so callers asking for one sprite share it.
    EXPECT_EQ(QorRay3D::GetSpriteMesh(sprite), mesh);

    const DrawMesh geometry = sprite->Geometry();
    // The loop indexes the mesh by the geometry's count, so a mismatch must stop the test first.
    ASSERT_EQ(mesh->vertices.size(), geometry.vertices.size());
    for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
        EXPECT_EQ(mesh->vertices[i], Vector3(geometry.vertices[i].position, 0));
        EXPECT_EQ(mesh->uv[i], geometry.vertices[i].uv);
        // The normals point along -z, towards the viewer, while the flat vertices lie at z = 0.
        EXPECT_EQ(mesh->normals[i], Vector3(0, 0, -1));
    }
    EXPECT_EQ(mesh->triangles.size(), geometry.indices.size());
    EXPECT_NO_THROW(mesh->Validate());
}

TEST_F(RaysTest, PathsAndChildrenFollowTheTree)
{
    const Ref<Node> a = Node::Create("A");
    const Ref<Node> b = Node::Create("B", a);
    const Ref<Node> c = Node::Create("C", b);
    EXPECT_EQ(OtherTool::GetPath(c), "A/B/C");
    EXPECT_EQ(OtherTool::GetPath(nullptr), "");

    // Were the child to keep its world transform when attached, b's move, scale and turn would
    // show up in its local values. Identity local values put it at b's own position instead.
    b->SetPosition({5, 0, 0});
    b->SetLocalScale(3);
    b->SetLocalEuler({0, 0, 45});
    const Ref<Node> child = OtherTool::AddChild(b, "Child");
    EXPECT_EQ(child->Parent(), b);
    EXPECT_EQ(child->Name(), "Child");
    EXPECT_EQ(std::tuple(child->LocalPosition(), child->LocalScale()), std::tuple(Vector3(0), Vector3(1)));
    EXPECT_EQ(child->LocalRotation(), Quaternion());
    EXPECT_EQ(child->Position(), Vector3(5, 0, 0));

    c->SetLocalPosition({1, 2, 3});
    c->SetLocalScale(2);
    const Ref<Node> mover = Node::Create("Mover");
    // The copy takes over the parent as well as the local values: mover started as a root and ends
    // up under b.
    OtherTool::CopyFrom(*mover, *c);
    EXPECT_EQ(mover->Parent(), b);
    EXPECT_EQ(std::tuple(mover->LocalPosition(), mover->LocalScale()), std::tuple(Vector3(1, 2, 3), Vector3(2)));

    // The parent is kept, so local position 0 means standing where b stands.
    OtherTool::ResetToLocalDefaultTransform(*mover);
    EXPECT_EQ(mover->Position(), b->Position());
}

} // namespace
} // namespace ringpath
