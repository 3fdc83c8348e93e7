#include "game/hero/PlayerController.h"

#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/BodyController.h"
#include "game/combat/Character.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class PlayerControllerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const Task loading = PrefabManager::LoadPrefabs();
        bodies = Spawn("{name: Bodies, BodyController: {}}");
    }

    Ref<Node> bodies;
};

TEST_F(PlayerControllerTest, MakesTheHerosBodyGivesItItsHeroAndAnnouncesIt)
{
    std::vector<Vector2Int> announced;
    Ref<Hero> heard;
    GameContent::bodyContent().MOnHeroCreate.Add(bodies, [&](GameContext&, Ref<Hero> hero, Vector2Int coordinate) {
        heard = hero;
        announced.push_back(coordinate);
    });
    const Ref<PlayerController> player = Spawn("{name: Player, PlayerController: {}}")->Get<PlayerController>();
    EXPECT_EQ(GameContent::Context().playerCtrl, player);
    ASSERT_TRUE(player->hero);
    EXPECT_EQ(heard, player->hero);
    EXPECT_EQ(announced, std::vector{Vector2Int(1, 1)});
    const Ref<Body> body = player->hero->selfBody;
    ASSERT_TRUE(body);
    EXPECT_EQ(body->BodyName(), "岩牙");
    EXPECT_EQ(body->Camp(), Character::PlayerCamp);
    EXPECT_EQ(body->GetNode()->Get<Hero>(), player->hero);

    // Outside a battle the slash key has no enemy to show.
    player->OpenEnemySheet();
    player->GetNode()->DestroyNow();
    EXPECT_FALSE(GameContent::Context().playerCtrl);
}

} // namespace
} // namespace ringpath::game
