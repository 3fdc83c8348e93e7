/*
 * Runs the debug battle simulator in a full expedition scene and checks that a simulated fight
 * leaves no trace on the hero, his weapon or the camera. SetUp builds the scene and gives the hero
 * a known position and weapon wear; a test then chooses an enemy, starts the battle and steps the
 * engine until it ends. The running battle is reached through the BattleController in the shared
 * game context, and the outcome is read from the log.
 */
#include "game/debug/DebugBattleSimulator.h"

#include "../combat/ExpeditionArena.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/combat/Battle.h"
#include "game/combat/BattleController.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/hub/GameContext.h"
#include "game/items/HeroInventory.h"
#include "game/items/ItemInstance.h"

#include <algorithm>

namespace ringpath::game {
namespace {

/// The expedition scene's battle objects, a camera, the hero and the simulator.
class DebugBattleSimulatorTest : public ExpeditionArena {
protected:
    void SetUp() override
    {
        // The base class has to go first, because the nodes below are spawned under its arena.
        ExpeditionArena::SetUp();
        for (const char* node : {"{name: Camera, position: [0, 0, -10], Camera: {size: 6}}",
                                 "{name: Player, PlayerController: {}}", "{name: Simulator, DebugBattleSimulator: {}}"})
            ASSERT_TRUE(Spawn(node, arena));
        // The hero and the simulator are read after this step, once the spawned components have
        // had a frame to set themselves up.
        Step();
        simulator = arena->Find("Simulator")->Get<DebugBattleSimulator>();
        hero = arena->Find("Player")->Get<PlayerController>()->hero;
        ASSERT_TRUE(hero && hero->selfBody);
        // The place and the durability of 17 are chosen to differ from default values, so that a
        // simple reset can't pass for a restored state.
        hero->selfBody->GetNode()->SetPosition({-4, 1, 0});
        hero->equipment->TryEquip(std::make_shared<ItemInstance>(PrefabManager::GetItemData("木棍"), 1));
        weapon()->currentDurability = 17;
    }

    // Looks the weapon up anew on each call, so a check after the battle sees what is equipped
    // then. An empty left hand makes at() throw.
    std::shared_ptr<ItemInstance> weapon() const
    {
        return hero->equipment->GetAllEquippedItems().at(HeroSlotType::LeftHand);
    }

    void Choose(const std::string& enemy, int count)
    {
        // The simulator selects its enemy by index in enemyNames, so the name is turned into a
        // position first.
        const auto found = std::ranges::find(simulator->enemyNames, enemy);
        ASSERT_NE(found, simulator->enemyNames.end()) << enemy;
        simulator->selectedEnemy = static_cast<int>(found - simulator->enemyNames.begin());
        simulator->enemyCount = count;
    }

    /// Until the battle is over, and then long enough for any body of the hero's side to have been destroyed.
    void FightToTheEnd()
    {
        const Ref<BattleController> controller = GameContent::Context().battleCtrl;
        // The limit of 600 rounds keeps a battle that doesn't end from hanging the test; the
        // assertion after the loop then fails.
        for (int second = 0; second < 600 && controller->battle(); ++second)
            Step(60);
        ASSERT_FALSE(controller->battle());
        Step(120);
    }

    Ref<DebugBattleSimulator> simulator;
    Ref<Hero> hero;
};

TEST_F(DebugBattleSimulatorTest, OffersEveryBodyButTheHero)
{
    // One less than all bodies, since the hero's own is left out.
    EXPECT_EQ(simulator->enemyNames.size(), PrefabManager::bodyPrefabs().size() - 1);
    EXPECT_EQ(std::ranges::count(simulator->enemyNames, PlayerController::HeroBodyName), 0);
}

TEST_F(DebugBattleSimulatorTest, AfterEitherEndTheHeroIsAsItWasAndTheCameraBack)
{
    struct Case {
        const char* enemy;
        int count;
        bool win;
    };
    // One deer is a sure win and five village chiefs a sure loss, so both ways of restoring the
    // hero are taken. The second round starts from the state the first one left.
    for (const auto [enemy, count, win] : {Case{"鹿", 1, true}, {"石溪村长", 5, false}}) {
        SCOPED_TRACE(enemy);
        const Ref<Body> body = hero->selfBody;
        // The hero enters at 40 percent health. The simulation fills it up for the fight and must
        // put this value back, so full health at the end would be an error.
        const float health = body->MaxHealth() * 0.4f;
        body->character()->SetHealth(health);
        const Ref<Camera> camera = Camera::Main();
        Choose(enemy, count);

        simulator->StartSimulatedBattle();
        EXPECT_TRUE(simulator->IsSimulating());
        EXPECT_FLOAT_EQ(body->CurrentHealth(), body->MaxHealth());
        EXPECT_FLOAT_EQ(camera->size, DebugBattleSimulator::BattleCameraSize);
        FightToTheEnd();

        // The log is the one place where the outcome shows, as the restored state is the same
        // after both.
        EXPECT_TRUE(WasLogged(win ? "[模拟战斗] 胜利！状态已恢复。" : "[模拟战斗] 失败！状态已恢复。"));
        EXPECT_FALSE(simulator->IsSimulating());
        // A reference to a destroyed object tests as false, so this catches a body that was
        // removed after its defeat.
        ASSERT_TRUE(body) << "the hero's body was destroyed";
        EXPECT_TRUE(body->GetNode()->IsActive());
        EXPECT_TRUE(body->IsActiveLife());
        EXPECT_EQ(body->battle()->currentState(), HeroState::Idle);
        // No flash of the last hit is left on it.
        const Ref<SkeletonAnimation> skeleton = body->GetNode()->GetInChildren<SkeletonAnimation>();
        ASSERT_TRUE(skeleton);
        EXPECT_EQ(skeleton->color, Color::white);
        EXPECT_EQ(skeleton->dark, Color::black);
        EXPECT_FLOAT_EQ(body->CurrentHealth(), health);
        EXPECT_EQ(body->GetNode()->Position(), Vector3(-4, 1, 0));
        EXPECT_FLOAT_EQ(weapon()->currentDurability, 17);
        EXPECT_EQ(camera->GetNode()->Position(), Vector3(0, 0, -10));
        EXPECT_FLOAT_EQ(camera->size, 6);
        // Inactive bodies are searched too, so enemies that were merely hidden and not destroyed
        // would be found.
        EXPECT_THAT(World::FindAll<Body>(Search::IncludeInactive), testing::ElementsAre(body));
        // A real battle after it would take the fallen hero away as ever.
        EXPECT_FALSE(body->keepAfterDeath);
        // Clears the messages, so the next round can't be satisfied by what this one logged.
        ForgetLogged();
    }
}

TEST_F(DebugBattleSimulatorTest, AStartWhileABattleRunsIsRefused)
{
    Choose("鹿", 1);
    simulator->StartSimulatedBattle();
    // Holding the instance lets the test compare identity: a restart would put another object in
    // its place.
    const std::shared_ptr<BattleInstance> running = GameContent::Context().battleCtrl->battle();
    ASSERT_TRUE(running);

    // The settings are changed first, so that a second start has something different to ask for
    // and still must not replace the battle.
    simulator->enemyCount = 3;
    simulator->StartSimulatedBattle();
    EXPECT_EQ(GameContent::Context().battleCtrl->battle(), running);
    FightToTheEnd();
    // The refused start must not disturb the end of the first battle, which still restores the
    // hero and leaves the simulating state.
    EXPECT_TRUE(WasLogged("[模拟战斗] 胜利！状态已恢复。"));
    EXPECT_FALSE(simulator->IsSimulating());
}

} // namespace
} // namespace ringpath::game
