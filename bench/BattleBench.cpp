#include "BenchEngine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "game/combat/BattleController.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/screens/MsgFloatCanvas.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/startup/Launcher.h"

namespace ringpath {
namespace {

using namespace game;

/// Hits land, raise their numbers and drain the bars, but nobody falls within the run.
void Endure(Ref<Body> body)
{
    constexpr float health = 1e7f;
    CharacterData& data = body->character()->data;
    data.attributes.Set(PropertyType::MaxHealth,
                        std::make_shared<AttributeSet>(AttributeCalcType::BasePlusPercent, health));
    body->character()->SetHealth(health);
}

Ref<Body> Make(const char* name, int camp)
{
    const Ref<Body> body = GameContent::Run(GameContent::bodyContent().CreateBody, CreateBodyArgs{name, camp});
    if (body)
        Endure(body);
    return body;
}

/// Eleven effects of the main families, as a well-dressed friend wears them.
constexpr const char* elevenEffects = "Block:20:5,CritChance:12,LifeSteal:10,Regen:5,Shield:20,Combo:25,Splash:50,"
                                      "Poison:2,Ignite:30:3:4,Lightning:3:15,Berserk:20:6";

/// One frame of a battle of four against six, every body with its health and speed bar and the hits' numbers
/// floating, up to the finished draw list; each friend wears `friendsWear`, when given.
void BattleFrame(benchmark::State& state, const char* friendsWear)
{
    BenchEngine game;
    const Task loading = Node::Create("Launcher")->Add<Launcher>()->Load();
    // The bars' and texts' templates load over a few frames more.
    for (int frame = 0; frame < 600 && !loading.IsDone(); ++frame)
        game.Step();
    for (int frame = 0; frame < 60; ++frame)
        game.Step();
    Instantiate(Resources::Load<Node>("bench/battle-arena"));
    const Ref<Hero> hero = GameContent::Context().playerCtrl->hero;
    Endure(hero->selfBody);
    std::vector<Ref<Body>> team, enemies;
    for (const char* name : {"鹿", "野山羊", "猪"})
        team.push_back(Make(name, Character::PlayerCamp));
    for (const char* name : {"成年鹿", "疯猪", "野山羊", "鹿", "猪", "巡逻羊"})
        enemies.push_back(Make(name, Character::EnemyCamp));
    std::size_t worn = 0;
    if (friendsWear) {
        std::vector<Ref<Body>> friends = team;
        friends.push_back(hero->selfBody);
        for (const Ref<Body>& body : friends) {
            EquipmentEffectManager::ApplyEffects(body, hero, friendsWear, nullptr);
            worn += EquipmentEffectManager::EffectsOn(body).size();
        }
    }
    GameContent::Run(GameContent::battleContent().CreateBattle, BattleCreateArgs{hero, team, enemies, nullptr, nullptr},
                     BattleType::独立速度自动战斗);
    // Into the thick of it: every bar up, the first strikes landed.
    for (int frame = 0; frame < 180; ++frame)
        game.Step();
    const Ref<BattleController> battles = GameContent::Context().battleCtrl;
    int drawCalls = 0;
    std::size_t vertices = 0;
    for (auto _ : state) {
        game.Step();
        const DrawList& list = Renderer::Build();
        drawCalls = list.DrawCalls();
        vertices = list.Vertices().size();
    }
    state.counters["drawCalls"] = drawCalls;
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["effects"] = static_cast<double>(worn);
    Check(state, battles && battles->battle() && battles->GetAllFriend(Character::PlayerCamp, false).size() == 4 &&
                     battles->GetAllEnemy(Character::PlayerCamp, false).size() == 6 && MsgFloatCanvas::singleton() &&
                     drawCalls > 0 && worn == (friendsWear ? 44u : 0u));
}

void battle_4v6(benchmark::State& state)
{
    BattleFrame(state, nullptr);
}
BENCHMARK(battle_4v6)->Unit(benchmark::kMillisecond);

/// The same frame with eleven effects on each of the four friends.
void battle_geared(benchmark::State& state)
{
    BattleFrame(state, elevenEffects);
}
BENCHMARK(battle_geared)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ringpath
