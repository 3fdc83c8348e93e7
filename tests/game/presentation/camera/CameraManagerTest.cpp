/*
 * Drives a CameraManager in a small spawned scene through battle events, target following and
 * shakes, stepping frames and then checking the camera's size or position. The fixture rebuilds
 * the scene for each test with the camera at (0, 10, -10), and the tests reach the camera through
 * the manager's own reference. Battles are announced through GameContent, not by calling the
 * manager, so its subscriptions are exercised too.
 */
#include "game/presentation/camera/CameraManager.h"

#include "engine/render/world/Camera.h"
#include "engine/scene/Time.h"
#include "game/hub/GameContent.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using game::CameraManager;
using game::GameContent;

class CameraManagerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        manager = Spawn(R"(
children:
  - {name: Main Camera, position: [0, 10, -10], Camera: {}}
  - {name: Camera Manager, CameraManager: {camera: Main Camera}}
)")
                      ->GetInChildren<CameraManager>();
        Step();
    }

    Ref<Node> CameraNode() const { return manager->camera->GetNode(); }

    Ref<CameraManager> manager;
};

TEST_F(CameraManagerTest, ABattleNarrowsTheViewAndHoldsItStillUntilItEnds)
{
    EXPECT_EQ(CameraManager::singleton(), manager);
    EXPECT_EQ(manager->camera->size, 7);
    GameContent::Run(GameContent::battleContent().UOnCreateBattle);
    EXPECT_EQ(manager->camera->size, 5);
    GameContent::Run(GameContent::battleContent().UOnEndBattle);
    EXPECT_EQ(manager->camera->size, 7);

    // Outside a battle a target is followed, smoothly, from the offset.
    const Ref<Node> target = Node::Create("Target");
    // With the starting offset of (0, 10, -10), a target at (4, 0, 2) puts the camera's goal at
    // (4, 10, -8).
    target->SetPosition({4, 0, 2});
    manager->SetFollowTarget(target);
    StepSeconds(3);
    EXPECT_NEAR(glm::distance(CameraNode()->Position(), Vector3(4, 10, -8)), 0, 1e-3f);
    GameContent::Run(GameContent::battleContent().UOnCreateBattle);
    // The target has to move during the battle, or a camera that still followed it would pass as
    // well.
    target->SetPosition({0, 0, 0});
    StepSeconds(1);
    EXPECT_NEAR(glm::distance(CameraNode()->Position(), Vector3(4, 10, -8)), 0, 1e-3f);

    manager->GetNode()->Parent()->Destroy();
    Step();
    EXPECT_FALSE(CameraManager::singleton());
}

TEST_F(CameraManagerTest, RapidShakesLeaveTheCameraWhereItStoodAndRunThroughAHitStop)
{
    const Vector3 start = CameraNode()->Position();
    // With game time stopped, the shake can only move and finish if it runs on unscaled time.
    Time::SetScale(0);
    for (int hit = 0; hit < 10; ++hit) {
        manager->ShakeMedium();
        // After three frames the camera is still displaced, so the next shake starts from there. A
        // shake that took that position as its resting place would drift a little further with
        // each hit.
        Step(3);
        EXPECT_NE(CameraNode()->Position(), start) << hit;
    }
    StepSeconds(0.12f);
    EXPECT_EQ(CameraNode()->Position(), start);
}

} // namespace
} // namespace ringpath
