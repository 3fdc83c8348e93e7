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

TEST_F(CameraManagerTest, ABattleNarrowsTheViewUntilItEnds)
{
    EXPECT_EQ(CameraManager::singleton(), manager);
    EXPECT_EQ(manager->camera->size, 7);
    GameContent::Run(GameContent::battleContent().UOnCreateBattle);
    EXPECT_EQ(manager->camera->size, 5);
    GameContent::Run(GameContent::battleContent().UOnEndBattle);
    EXPECT_EQ(manager->camera->size, 7);

    manager->GetNode()->Parent()->Destroy();
    Step();
    EXPECT_FALSE(CameraManager::singleton());
}

TEST_F(CameraManagerTest, RapidShakesLeaveTheCameraWhereItStoodAndRunThroughAHitStop)
{
    const Vector3 start = CameraNode()->Position();
    Time::SetScale(0);
    for (int hit = 0; hit < 10; ++hit) {
        manager->ShakeMedium();
        Step(3);
        EXPECT_NE(CameraNode()->Position(), start) << hit;
    }
    StepSeconds(0.12f);
    EXPECT_EQ(CameraNode()->Position(), start);
}

} // namespace
} // namespace ringpath
