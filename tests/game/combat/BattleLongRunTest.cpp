#include "ExpeditionArena.h"
#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"
#include "game/combat/BattleController.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/GameSpeedController.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"

#include <fmt/format.h>

namespace ringpath::game {
namespace {

/// The real content's bodies fighting in a scene with the expedition scene's battle objects.
class BattleLongRunTest : public ExpeditionArena {
protected:
    static constexpr float TimeLimit = 600;

    /// The hero at full health for a battle: the last one while it lives, unless a new one is asked for.
    Ref<Hero> Hero(bool fresh)
    {
        const Ref<Node> player = arena->Find("Player");
        Ref<game::Hero> hero = player ? player->Get<PlayerController>()->hero : nullptr;
        if (fresh || !hero || !hero->selfBody || !hero->selfBody->IsActiveLife()) {
            if (hero && hero->selfBody)
                hero->selfBody->GetNode()->DestroyNow();
            if (player)
                player->DestroyNow();
            hero = Spawn("{name: Player, PlayerController: {}}", arena)->Get<PlayerController>()->hero;
        }
        hero->selfBody->character()->SetHealth(hero->selfBody->MaxHealth());
        return hero;
    }

    /// Fights the group to its end on frames of that length; what each body lost, in order, and who won.
    std::string Fight(const std::vector<std::string>& names, float frame, bool freshHero = false)
    {
        const Ref<game::Hero> hero = Hero(freshHero);
        std::vector<Ref<Body>> enemies;
        for (const std::string& name : names)
            enemies.push_back(
                GameContent::Run(GameContent::bodyContent().CreateBody, CreateBodyArgs{name, Character::EnemyCamp}));
        std::string trace;
        // Owns the listeners, which end with this fight.
        const Ref<Node> tracer = Node::Create("tracer");
        for (const Ref<Body>& body : enemies)
            Follow(tracer, body, trace);
        Follow(tracer, hero->selfBody, trace);
        BattleContent& battles = GameContent::battleContent();
        GameContent::Run(battles.UOnCreateBattle);
        GameContent::Run(
            battles.CreateBattle,
            BattleCreateArgs{
                hero, {}, enemies, {tracer, [&trace] { trace += " win"; }}, {tracer, [&trace] { trace += " lose"; }}},
            BattleType::独立速度自动战斗);
        GameContent::Run(battles.MOnCreateBattle);
        const Ref<BattleController> controller = GameContent::Context().battleCtrl;
        for (float time = 0; controller->battle() && time < TimeLimit; time += frame)
            Step(1, frame);
        if (controller->battle())
            trace += " unfinished";
        // The fallen fly away and are gone, the victors are taken off the ground.
        Step(static_cast<int>(2 / frame) + 1, frame);
        for (const Ref<Body>& enemy : enemies)
            if (enemy)
                enemy->GetNode()->DestroyNow();
        tracer->DestroyNow();
        return trace;
    }

    static void Follow(Ref<Node> tracer, Ref<Body> body, std::string& trace)
    {
        body->character()->mOnChangeHealth.Add(tracer, [&trace, name = body->BodyName()](Ref<Character>, float health) {
            trace += fmt::format(" {}:{:.2f}", name, health);
        });
    }

    struct Census {
        int nodes = 0, listeners = 0, tweens = 0;
        bool operator==(const Census&) const = default;
    };

    static Census Count()
    {
        Census census;
        // A pool grows to the most units shown at once and parks them inactive, so a leak is a node still active.
        for (const Ref<Node>& top : World::TopNodes())
            top->VisitTree(Search::ActiveOnly, [&](const Node&) { return ++census.nodes, true; });
        const BattleContent& battles = GameContent::battleContent();
        census.listeners = battles.UOnActionComplete.Count() + battles.UOnEndBattle.Count() +
                           battles.UOnCreateBattle.Count() + battles.MOnCreateBattle.Count() +
                           battles.EndBattle.Count() + battles.UOnHealthChanged.Count();
        census.tweens = Store::Get<TweenRunner>().Count();
        return census;
    }

    static std::vector<std::string> Monsters()
    {
        std::vector<std::string> names;
        for (const auto& [name, body] : PrefabManager::bodyPrefabs())
            if (name != PlayerController::HeroBodyName)
                names.push_back(name);
        return names;
    }
};

TEST_F(BattleLongRunTest, EveryMonsterFightsToAnEndAtEveryFrameRateAndSpeedAndTheSameSeedFightsAlike)
{
    const std::vector<std::string> monsters = Monsters();
    ASSERT_GE(monsters.size(), 10u);
    for (const float speed : {1.0f, 2.0f, 3.0f}) {
        GameSpeedController::Instance()->SetBattleSpeed(speed);
        for (const int rate : {30, 60, 144})
            for (const std::string& monster : monsters) {
                const std::string trace = Fight({monster}, 1.0f / static_cast<float>(rate));
                EXPECT_TRUE(trace.ends_with(" win") || trace.ends_with(" lose"))
                    << monster << " at " << rate << " fps and speed " << speed << ":" << trace;
            }
    }

    // The strongest group there is, twice from one seed.
    GameSpeedController::Instance()->SetBattleSpeed(1);
    const std::vector<std::string> group(monsters.begin(), monsters.begin() + 5);
    Rng::Seed(20261228);
    const std::string first = Fight(group, 1.0f / 60, true);
    Rng::Seed(20261228);
    EXPECT_EQ(Fight(group, 1.0f / 60, true), first);
}

TEST_F(BattleLongRunTest, AThousandBattlesLeaveAsManyNodesListenersAndTweensAsTen)
{
    GameSpeedController::Instance()->SetBattleSpeed(3);
    // Whoever wins, a battle ends; a fallen hero is replaced by a new one.
    const auto fights = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const std::string trace = Fight({"鹿", "猪"}, 1.0f / 30);
            EXPECT_TRUE(trace.ends_with(" win") || trace.ends_with(" lose")) << trace;
        }
    };
    // A howl still running on the surviving hero carries into the next battle and listens until it ends, so each
    // census is taken with a new hero.
    fights(10);
    Hero(true);
    const Census afterTen = Count();
    fights(RunLength(1000) - 10);
    Hero(true);
    const Census afterAll = Count();
    EXPECT_EQ(afterAll.nodes, afterTen.nodes);
    EXPECT_EQ(afterAll.listeners, afterTen.listeners);
    EXPECT_EQ(afterAll.tweens, afterTen.tweens);
}

} // namespace
} // namespace ringpath::game
