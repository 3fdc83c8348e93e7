#include "game/combat/Battle.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/skills/SkillRelease.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using State = HeroState;

class BattleTest : public EngineTest {
protected:
    Ref<Body> Make(const std::string& name, int camp, std::vector<std::pair<PropertyType, float>> extra = {})
    {
        const Ref<Node> node = Node::Create(name);
        const Ref<Body> body = node->Add<Body>();
        node->Add<Battle>();
        node->Add<Character>();
        CharacterData data;
        std::vector<std::pair<PropertyType, float>> stats{
            {PropertyType::MaxHealth, 100}, {PropertyType::Attack, 10}, {PropertyType::Crit, 0}};
        stats.insert(stats.end(), extra.begin(), extra.end());
        for (const auto& [type, value] : stats)
            data.attributes.Set(type, std::make_shared<AttributeSet>(AttributeCalcType::BasePlusPercent, value));
        body->Init(camp, std::move(data));
        return body;
    }

    /// A release of that damage from the attacker, switched off so that it lives only as the hit's carrier.
    static Ref<SkillRelease> Release(Ref<Body> from, float damage, 真实伤害类型 kind = 真实伤害类型::普通伤害)
    {
        const Ref<Node> node = Node::Create("release");
        node->SetActive(false);
        const Ref<SkillRelease> release = node->Add<SkillRelease>();
        release->fromBody = from;
        release->fromCharacter = from ? from->character() : nullptr;
        release->damage = damage;
        release->真实伤害类型 = kind;
        return release;
    }

    static std::shared_ptr<AttackDamageMessage> Hit(Ref<Body> target, Ref<SkillRelease> sender)
    {
        return target->GetAttack(sender, nullptr, nullptr);
    }
};

TEST_F(BattleTest, TheStateTableAllowsOnlyItsChangesAndDeathRunsTheBodysDeath)
{
    struct Case {
        State from, to;
        bool allowed;
    };
    const Case cases[] = {
        {State::Idle, State::Idle, false},       {State::Idle, State::Run, true},
        {State::Idle, State::Special, true},     {State::Run, State::Idle, true},
        {State::Run, State::Run, false},         {State::Special, State::Idle, false},
        {State::Special, State::Special, false}, {State::Special, State::Stiff, true},
        {State::Stiff, State::Idle, false},      {State::Stiff, State::Special, false},
        {State::Death, State::Idle, false},      {State::Death, State::Death, false},
    };
    const Ref<Body> body = Make("狼", Character::PlayerCamp);
    const Ref<Battle> battle = body->battle();
    std::vector<std::pair<State, State>> changes;
    body->OnStateChange = {body, [&](State last, State next) { changes.emplace_back(last, next); }};
    for (const Case& each : cases) {
        battle->ForcedSwitchState(each.from);
        changes.clear();
        EXPECT_EQ(battle->TrySwitchState(each.to), each.allowed) << EnumName(each.from) << " → " << EnumName(each.to);
        EXPECT_EQ(battle->currentState(), each.allowed ? each.to : each.from);
        EXPECT_EQ(changes.size(), each.allowed && each.from != each.to ? 1u : 0u);
    }

    battle->ForcedSwitchState(State::Special);
    battle->SetCurrentStateSpecialFlag("冲锋");
    EXPECT_TRUE(battle->TrySwitchState(State::Death));
    EXPECT_TRUE(body->IsDead());
    EXPECT_EQ(battle->currentState(), State::Special) << "the death leaves the state as it was";
    EXPECT_EQ(battle->GetCurrentStateSpecialFlag(), "");
    EXPECT_FALSE(battle->TrySwitchState(State::Stiff)) << "a dead body switches no more";
}

TEST_F(BattleTest, OneHitRaisesItsEventsInTheirFixedOrder)
{
    const Ref<Body> target = Make("target", Character::EnemyCamp);
    const Ref<Body> attacker = Make("attacker", Character::PlayerCamp);
    const Ref<Battle> on = target->battle();
    const Ref<Battle> by = attacker->battle();
    std::vector<std::string> log;
    const auto note = [&](std::string name) { return [&log, name](auto&&...) { log.push_back(name); }; };
    on->uOnGetAttack.Add(on, note("uOnGetAttack"));
    by->uOnMakeAttack.Add(by, note("uOnMakeAttack"));
    on->uOnGetDamage.Add(on, note("uOnGetDamage"));
    by->uOnMakeDamage.Add(by, note("uOnMakeDamage"));
    target->character()->uOnGetDamage.Add(target, note("character uOnGetDamage"));
    target->character()->mOnChangeHealth.Add(target, note("character mOnChangeHealth"));
    attacker->character()->mOnMakeDamage.Add(attacker, note("character mOnMakeDamage"));
    on->mOnGetAttack.Add(on, note("mOnGetAttack"));
    by->mOnMakeAttack.Add(by, note("mOnMakeAttack"));
    on->mOnGetDamage.Add(on, note("mOnGetDamage"));
    by->mOnMakeDamage.Add(by, note("mOnMakeDamage"));
    // A before-listener changes the damage; the after-listeners see what the body lost.
    on->uOnGetAttack.Add(on, [](const Battle::Message& message, Ref<SkillRelease>) { message->damage -= 5; });
    float seenAfter = -1;
    on->mOnGetDamage.Add(
        on, [&](Ref<Character>, Ref<Character>, const Battle::Message& message) { seenAfter = message->finalDamage; });
    std::vector<std::string> callbacks;
    const auto message = target->GetAttack(
        Release(attacker, 30), {target, [&](Ref<Body>, Ref<SkillRelease>) { callbacks.push_back("graphic"); }},
        {target, [&](Ref<Body>) { callbacks.push_back("sound"); }});

    EXPECT_THAT(log, ElementsAre("uOnGetAttack", "uOnMakeAttack", "uOnGetDamage", "uOnMakeDamage",
                                 "character uOnGetDamage", "character mOnChangeHealth", "character mOnMakeDamage",
                                 "mOnGetAttack", "mOnMakeAttack", "mOnGetDamage", "mOnMakeDamage"));
    EXPECT_THAT(callbacks, ElementsAre("graphic", "sound"));
    EXPECT_EQ(target->CurrentHealth(), 75);
    EXPECT_EQ(seenAfter, 25);
    EXPECT_EQ(message->fromBody, attacker);
    EXPECT_EQ(on->attackDamageMessage, message);
    EXPECT_EQ(message->position, target->headPosition());
}

TEST_F(BattleTest, AHitOnADeadBodyOrFromNobodyRaisesOnlyWhatItShould)
{
    const Ref<Body> target = Make("target", Character::EnemyCamp);
    int raised = 0;
    target->battle()->uOnGetAttack.Add(target, [&](auto&&...) { ++raised; });
    target->battle()->mOnGetAttack.Add(target, [&](auto&&...) { ++raised; });

    // Without an attacker the target still takes the hit and raises its own events.
    EXPECT_EQ(Hit(target, Release(nullptr, 10))->finalDamage, 10);
    EXPECT_EQ(raised, 2);

    target->death.MarkDead();
    const auto refused = Hit(target, Release(nullptr, 10));
    EXPECT_EQ(raised, 2) << "a hit on a dead body raises nothing";
    EXPECT_EQ(refused->damage, 10);
    EXPECT_FALSE(refused->isCrit || refused->isDodged);
    EXPECT_EQ(target->CurrentHealth(), 90);
}

TEST_F(BattleTest, TheDodgeCurveRisesTo99PercentAndOnlyOrdinaryHitsCritOrAreDodged)
{
    for (const auto [dodge, chance] : {std::pair{-5.0f, 0.0f},
                                       {0.0f, 0.0f},
                                       {50.0f, 0.45f},
                                       {100.0f, 0.9f},
                                       {125.0f, 0.925f},
                                       {150.0f, 0.95f},
                                       {175.0f, 0.97f},
                                       {300.0f, 0.99f}})
        EXPECT_NEAR(Battle::DodgeChance(dodge), chance, 1e-5f) << dodge;

    const Ref<Body> target = Make("target", Character::EnemyCamp, {{PropertyType::Dodge, 300}});
    const Ref<Body> attacker = Make("attacker", Character::PlayerCamp, {{PropertyType::Crit, 100}});
    for (const 真实伤害类型 kind : {真实伤害类型::毒, 真实伤害类型::火, 真实伤害类型::雷, 真实伤害类型::特殊}) {
        const auto message = Hit(target, Release(attacker, 1, kind));
        EXPECT_FALSE(message->isCrit || message->isDodged) << EnumName(kind);
    }
    int crits = 0, dodges = 0;
    for (int i = 0; i < 200; ++i) {
        const auto message = Hit(target, Release(attacker, 0));
        crits += message->isCrit;
        dodges += message->isDodged;
    }
    EXPECT_EQ(crits, 200) << "a chance of 1 always crits";
    EXPECT_GT(dodges, 190);
    EXPECT_FALSE(Hit(target, Release(nullptr, 0))->isCrit) << "no crit without an attacker";
}

} // namespace
} // namespace ringpath::game
