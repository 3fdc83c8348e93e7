/*
 * Runs the player controller in two settings: spawned alone beside a body controller, and as part
 * of the real base scene. In the first, spawning the player makes the hero and announces it within
 * the same call. In the second, the scene builds everything, and the tests drive it with posted
 * keys and button handlers, then look at the screens after some time has passed.
 */
#include "game/hero/PlayerController.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/base/screens/BuildSceneCanvas.h"
#include "game/combat/Body.h"
#include "game/combat/BodyController.h"
#include "game/combat/Character.h"
#include "game/config/PrefabManager.h"
#include "game/hero/BuildingSceneHeroController.h"
#include "game/hero/Hero.h"
#include "game/hero/screens/HeroInfoCanvas.h"
#include "game/hub/GameContent.h"
#include "game/hub/GameContext.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/InventoryCanvas.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class PlayerControllerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Prefabs are loaded before the first node is spawned, because the hero's body is built
        // during a spawn.
        const Task loading = PrefabManager::LoadPrefabs();
        bodies = Spawn("{name: Bodies, BodyController: {}}");
    }

    Ref<Node> bodies;
};

TEST_F(PlayerControllerTest, MakesTheHerosBodyGivesItItsHeroAndAnnouncesIt)
{
    std::vector<Vector2Int> announced;
    Ref<Hero> heard;
    // The listener must be in place before the player is spawned: the announcement comes during
    // the spawn, and a later listener would miss it.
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
    // DestroyNow works without a frame step, so the context must have let go of the player by the
    // next line.
    player->GetNode()->DestroyNow();
    EXPECT_FALSE(GameContent::Context().playerCtrl);
}

/// The real base scene: its player controller, its screen and the inventory screen.
class BaseSceneHeroTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const Task loading = PrefabManager::LoadPrefabs();
    }

    // Loads the scene afresh and gives it five frames to register its controller in the context.
    // Returns null when there is no controller, so callers assert the result first.
    Ref<Hero> EnterBase()
    {
        Scenes::Load("Building");
        Step(5);
        const Ref<PlayerController> player = GameContent::Context().playerCtrl;
        return player ? player->hero : nullptr;
    }

    // A screen that exists but is inactive, or is active without its backpack part, counts as
    // shut.
    static bool BackpackShown()
    {
        const Ref<InventoryCanvas> screen = InventoryCanvas::ActiveCanvas();
        return screen && screen->GetNode()->IsActive() && screen->IsBackpackOpen();
    }

    // Press and release go into separate frames, so the key is up again before it could be pressed
    // a second time.
    void PressTab()
    {
        Input::Post(raw::KeyChange{Key::Tab, true});
        Step();
        Input::Post(raw::KeyChange{Key::Tab, false});
        Step();
    }
};

TEST_F(BaseSceneHeroTest, InTheBaseTheHeroStandsLiftedOpensItsBackpackAndArrivesWithItShut)
{
    const Ref<Hero> hero = EnterBase();
    ASSERT_TRUE(hero);
    const Ref<Node> player = GameContent::Context().playerCtrl->GetNode();
    EXPECT_TRUE(player->Get<BuildingSceneHeroController>());
    hero->backpack->AddItem(std::make_shared<ItemInstance>(PrefabManager::GetItemData("木材"), 3));

    PressTab();
    StepSeconds(0.5f);
    EXPECT_TRUE(BackpackShown());

    // Left while the screen is open: the next arrival shuts it, and the wood came along.
    const Ref<Hero> next = EnterBase();
    ASSERT_TRUE(next);
    // Two different hero objects show that the wood counted below was carried over and not simply
    // still there.
    EXPECT_NE(next, hero);
    StepSeconds(0.5f);
    EXPECT_FALSE(BackpackShown());
    ASSERT_EQ(next->backpack->items.size(), 1u);
    EXPECT_EQ(next->backpack->items.front()->quantity, 3);
}

TEST_F(BaseSceneHeroTest, TheBasesButtonsOpenTheBackpackAndTheHeroScreen)
{
    ASSERT_TRUE(EnterBase());
    const Ref<BuildSceneCanvas> screen = BuildSceneCanvas::Instance();
    ASSERT_TRUE(screen);
    screen->OnBackpackButtonClick();
    StepSeconds(0.5f);
    EXPECT_TRUE(BackpackShown());
    // The inventory is shut first, so that the hero screen is opened from the bare base.
    InventoryCanvas::ActiveCanvas()->Close(false);
    StepSeconds(0.5f);

    screen->OnHeroButtonClick();
    StepSeconds(0.5f);
    const Ref<HeroInfoCanvas> heroScreen = HeroInfoCanvas::Singleton();
    ASSERT_TRUE(heroScreen);
    EXPECT_TRUE(heroScreen->IsOpen());
}

} // namespace
} // namespace ringpath::game
