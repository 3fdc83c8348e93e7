#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "framework/motion/HighSpeedProjectile.h"
#include "framework/motion/ObjectShake.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using framework::HighSpeedProjectile;
using framework::ObjectShake;

class ProjectileTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        wall = Node::Create("Wall")->Add<BoxCollider>();
        wall->GetNode()->SetPosition({5, 0, 0});
        projectile = Node::Create("Arrow")->Add<HighSpeedProjectile>();
        projectile->onTrigger.Add(
            projectile, [this](Ref<HighSpeedProjectile>, const RaycastHit& hit) { hits.push_back(hit.collider); });
        Step(1, 0.1f);
    }

    /// Moves the arrow and lets a physics step or more pass.
    void FlyTo(Vector3 position)
    {
        projectile->GetNode()->SetPosition(position);
        Step(1, 0.1f);
    }

    Ref<BoxCollider> wall;
    Ref<HighSpeedProjectile> projectile;
    std::vector<Ref<Collider>> hits;
};

TEST_F(ProjectileTest, AProjectileThatPassedAWallStandsOnItAndReportsItOnce)
{
    Step(3, 0.1f);
    EXPECT_TRUE(hits.empty());

    FlyTo({10, 0, 0});
    ASSERT_EQ(hits, std::vector<Ref<Collider>>{wall});
    EXPECT_NEAR(projectile->GetNode()->Position().x, 4.5f, 1e-4f);

    // Standing still on the wall, or flying on through it, reports nothing more.
    Step(3, 0.1f);
    FlyTo({10, 0, 0});
    EXPECT_EQ(hits.size(), 1);
}

TEST_F(ProjectileTest, EachStepSweepsOnlyTheWayFlownSinceTheLast)
{
    // A curve over the wall: from the launch point the straight line to its end would cross the wall.
    FlyTo({4, 2, 0});
    FlyTo({10, 0.8f, 0});
    EXPECT_TRUE(hits.empty());
}

TEST_F(ProjectileTest, LayersThatDoNotCollideAreNeverHit)
{
    Physics::SetLayersCollide(Layer::Default, Layer::Body, false);
    wall->GetNode()->SetLayer(Layer::Body);
    const Ref<HighSpeedProjectile> other = Node::Create("Bolt")->Add<HighSpeedProjectile>();
    Step(1, 0.1f);
    other->GetNode()->SetPosition({10, 0, 0});
    Step(1, 0.1f);
    EXPECT_FALSE(other->hit);
    EXPECT_FALSE(other->layerMask.Contains(Layer::Body));
    EXPECT_TRUE(other->layerMask.Contains(Layer::Ground));
}

class ObjectShakeTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        node = Node::Create("Shaken");
        node->SetLocalPosition(rest);
        shake = node->Add<ObjectShake>();
        Step();
    }

    Vector2 Offset() const
    {
        const Vector3 at = node->LocalPosition();
        EXPECT_EQ(at.z, rest.z);
        return Vector2(at) - Vector2(rest);
    }

    Vector3 rest{1, 2, 3};
    Ref<Node> node;
    Ref<ObjectShake> shake;
};

TEST_F(ObjectShakeTest, EachOffsetSwingsToTheFarSideAsTheWidthFades)
{
    shake->Shake(0.5f, 1);
    Vector2 last{1, 0};
    for (int frame = 0; frame < 30; ++frame) {
        Step(1, 1.0f / 30);
        const Vector2 offset = Offset();
        // At 60 offsets a second and 30 frames, every frame moves; the width fades from 0.5 over the second.
        EXPECT_NEAR(glm::length(offset), 0.5f * (1 - static_cast<float>(frame + 1) / 30), 1e-4f) << frame;
        EXPECT_LE(glm::dot(offset, last), 1e-5f) << frame;
        last = offset;
    }
    EXPECT_FALSE(shake->s_IsInShakeState());
    Step();
    EXPECT_EQ(node->LocalPosition(), rest);

    // Between shakes the node is held at rest.
    node->SetLocalPosition({9, 9, 9});
    Step();
    EXPECT_EQ(node->LocalPosition(), rest);
}

TEST_F(ObjectShakeTest, ANewShakeNeverWeakensAStrongerOne)
{
    shake->Shake(0.5f, 1);
    StepSeconds(0.5f);
    EXPECT_NEAR(shake->ShakeWidth(), 0.25f, 1e-4f);
    shake->Shake(0.2f, 1);
    EXPECT_NEAR(shake->ShakeWidth(), 0.25f, 1e-4f);
    StepSeconds(0.5f);
    EXPECT_NEAR(shake->ShakeWidth(), 0.125f, 1e-4f);
    EXPECT_TRUE(shake->s_IsInShakeState());
}

TEST_F(ObjectShakeTest, ASlowRateHoldsEachOffsetAndAStoppedGameHoldsTheLast)
{
    shake->Shake(0.5f, 2, 10);
    Step(1, 0.05f);
    const Vector2 first = Offset();
    EXPECT_GT(glm::length(first), 0);
    // Ten offsets a second: the next comes 0.1 s after the first.
    Step(1, 0.04f);
    EXPECT_EQ(Offset(), first);
    Step(1, 0.07f);
    EXPECT_NE(Offset(), first);

    // The rate follows game time; the length, real time.
    Time::SetScale(0);
    const Vector2 held = Offset();
    Step(10, 0.1f);
    EXPECT_EQ(Offset(), held);
    Step(10, 0.1f);
    EXPECT_EQ(node->LocalPosition(), rest);
}

} // namespace
} // namespace ringpath
