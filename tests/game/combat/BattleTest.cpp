/*
 * Checks how a hit travels from a release to the target's health. Each test builds bodies through
 * Make, wraps the attacker's damage in an inactive SkillRelease and hands it to the target's
 * GetAttack, then reads the returned message, the health left and the events raised. Make gives
 * 100 health, so the expected healths can be worked out by subtraction. The thorns tests also need
 * the release prefabs loaded and a pool spawned before the first hit, and they step frames before
 * reading the reflected damage.
 */
#include "game/combat/Battle.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/combat/skills/SkillReleasePool.h"
#include "game/hero/Hero.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/save/CrossSavePrefs.h"
#include "support/EngineTest.h"
#include "support/fixtures/BodyStats.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using State = HeroState;

class BattleTest : public EngineTest {
protected:
    // Pairs in extra go after the defaults, so a test asking for Crit 100 hands StatsOf both Crit
    // 0 and Crit 100, in that order. Body, Battle and Character are all on the node before Init
    // runs.
    Ref<Body> Make(const std::string& name, int camp, std::vector<std::pair<PropertyType, float>> extra = {})
    {
        const Ref<Node> node = Node::Create(name);
        node->SetLayer(Layer::Body);
        const Ref<Body> body = node->Add<Body>();
        node->Add<Battle>();
        node->Add<Character>();
        std::vector<std::pair<PropertyType, float>> stats{
            {PropertyType::MaxHealth, 100}, {PropertyType::Attack, 10}, {PropertyType::Crit, 0}};
        stats.insert(stats.end(), extra.begin(), extra.end());
        body->Init(camp, StatsOf(stats));
        return body;
    }

    /// A release of that damage from the attacker, switched off so that it lives only as the hit's carrier.
    static Ref<SkillRelease> Release(Ref<Body> from, float damage, 真实伤害类型 kind = 真实伤害类型::普通伤害)
    {
        // The node is switched off before the component is added, so the release is at no time
        // attached to an active node.
        const Ref<Node> node = Node::Create("release");
        node->SetActive(false);
        const Ref<SkillRelease> release = node->Add<SkillRelease>();
        release->fromBody = from;
        // A null attacker is a valid case: fromCharacter then stays null as well, instead of being
        // read through a null body.
        release->fromCharacter = from ? from->character() : nullptr;
        release->damage = damage;
        release->真实伤害类型 = kind;
        return release;
    }

    static std::shared_ptr<AttackDamageMessage> Hit(Ref<Body> target, Ref<SkillRelease> sender)
    {
        // The two null arguments are the graphic and sound callbacks, which most tests have no use
        // for.
        return target->GetAttack(sender, nullptr, nullptr);
    }
};

TEST_F(BattleTest, TheStateTableAllowsOnlyItsChangesAndDeathRunsTheBodysDeath)
{
    struct Case {
        State from, to;
        bool allowed;
    };
    // A refused change must leave the state where it was. Idle to Idle, Run to Run and Death to
    // Death count as refused, not as changes that happen to do nothing.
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
        // The forced switch puts the battle in the starting state whatever the table says. The
        // list is cleared after it, so that an announcement from this set-up step is not counted
        // as the change under test.
        battle->ForcedSwitchState(each.from);
        changes.clear();
        EXPECT_EQ(battle->TrySwitchState(each.to), each.allowed) << EnumName(each.from) << " → " << EnumName(each.to);
        EXPECT_EQ(battle->currentState(), each.allowed ? each.to : each.from);
        EXPECT_EQ(changes.size(), each.allowed && each.from != each.to ? 1u : 0u);
    }

    // Death comes last because a dead body refuses later switches. The flag is set first so that
    // its clearing can be seen: the state stays Special, yet the flag that went with it is
    // emptied.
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
    // The listener takes any arguments, so one helper fits events of differing signatures. The
    // name is copied into it because the string given to note is gone by the time the event fires.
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
    // Starts at -1, a value no hit here produces, so a listener that is not called cannot pass for
    // one that saw the right damage.
    float seenAfter = -1;
    on->mOnGetDamage.Add(
        on, [&](Ref<Character>, Ref<Character>, const Battle::Message& message) { seenAfter = message->finalDamage; });
    std::vector<std::string> callbacks;
    const auto message = target->GetAttack(
        Release(attacker, 30), {target, [&](Ref<Body>, Ref<SkillRelease>) { callbacks.push_back("graphic"); }},
        {target, [&](Ref<Body>) { callbacks.push_back("sound"); }});

    // The listeners were added in another order than this one, so the list shows the order in
    // which the hit raises its events. The health change falls between the before and after
    // groups, which is why after-listeners can read the final damage.
    EXPECT_THAT(log, ElementsAre("uOnGetAttack", "uOnMakeAttack", "uOnGetDamage", "uOnMakeDamage",
                                 "character uOnGetDamage", "character mOnChangeHealth", "character mOnMakeDamage",
                                 "mOnGetAttack", "mOnMakeAttack", "mOnGetDamage", "mOnMakeDamage"));
    EXPECT_THAT(callbacks, ElementsAre("graphic", "sound"));
    // The listener on uOnGetAttack takes 5 off the 30, so 25 is dealt and 100 - 25 = 75 remain. A
    // change made after that stage would not show here.
    EXPECT_EQ(target->CurrentHealth(), 75);
    EXPECT_EQ(seenAfter, 25);
    EXPECT_EQ(message->fromBody, attacker);
    // The target's battle keeps the very message that GetAttack returned, not a copy of it.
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
    // One event before the damage and one after it make two.
    EXPECT_EQ(raised, 2);

    target->death.MarkDead();
    const auto refused = Hit(target, Release(nullptr, 10));
    EXPECT_EQ(raised, 2) << "a hit on a dead body raises nothing";
    // The refused hit still returns a message, holding the release's raw 10, so callers need no
    // null check here. The health of 90 comes from the first hit alone: 100 - 10.
    EXPECT_EQ(refused->damage, 10);
    EXPECT_FALSE(refused->isCrit || refused->isDodged);
    EXPECT_EQ(target->CurrentHealth(), 90);
}

TEST_F(BattleTest, TheDodgeCurveRisesTo99PercentAndOnlyOrdinaryHitsCritOrAreDodged)
{
    // Up to 100 points the samples fit 0.009 a point, so 50 gives 0.45. From 100 to 150 they fit
    // 0.001 a point: 125 gives 0.9 + 25 * 0.001 = 0.925. A negative value counts as no dodge.
    for (const auto [dodge, chance] : {std::pair{-5.0f, 0.0f},
                                       {0.0f, 0.0f},
                                       {50.0f, 0.45f},
                                       {100.0f, 0.9f},
                                       {125.0f, 0.925f},
                                       {150.0f, 0.95f},
                                       {175.0f, 0.97f},
                                       {300.0f, 0.99f}})
        EXPECT_NEAR(Battle::DodgeChance(dodge), chance, 1e-5f) << dodge;

    // Both chances are at their highest, 0.99 to dodge and 1 to crit, so a poison, fire, thunder
    // or special hit that rolled for either would almost surely show it.
    const Ref<Body> target = Make("target", Character::EnemyCamp, {{PropertyType::Dodge, 300}});
    const Ref<Body> attacker = Make("attacker", Character::PlayerCamp, {{PropertyType::Crit, 100}});
    for (const 真实伤害类型 kind : {真实伤害类型::毒, 真实伤害类型::火, 真实伤害类型::雷, 真实伤害类型::特殊}) {
        const auto message = Hit(target, Release(attacker, 1, kind));
        EXPECT_FALSE(message->isCrit || message->isDodged) << EnumName(kind);
    }
    int crits = 0, dodges = 0;
    for (int i = 0; i < 200; ++i) {
        // Zero damage keeps the target alive through all 200 hits; a dead one would refuse them
        // and report neither crit nor dodge. One hit can carry both flags, as the two counts
        // together exceed 200.
        const auto message = Hit(target, Release(attacker, 0));
        crits += message->isCrit;
        dodges += message->isDodged;
    }
    EXPECT_EQ(crits, 200) << "a chance of 1 always crits";
    // At 0.99 about 198 dodges are expected, so the bound of 190 leaves room for chance without
    // letting a clearly lower rate pass.
    EXPECT_GT(dodges, 190);
    EXPECT_FALSE(Hit(target, Release(nullptr, 0))->isCrit) << "no crit without an attacker";
}

TEST_F(BattleTest, ThornsReflectAnOrdinaryHitOnceWithFullPenetrationAndNeverBack)
{
    const Task loading = SkillReleasePool::LoadPrefabs();
    // The loop gives loading at most 60 frames, so a load that does not finish fails the test
    // instead of hanging it.
    for (int frame = 0; frame < 60 && !loading.IsDone(); ++frame)
        Step();
    Spawn("{name: Pool, SkillReleasePool: {}}");
    const Ref<Body> holder = Make("荆棘", Character::EnemyCamp, {{PropertyType::Thorns, 15}});
    // The attacker's own 40 thorns are there to expose a reflection of the reflection, and its
    // defence of 50 to expose a missing penetration.
    const Ref<Body> attacker =
        Make("attacker", Character::PlayerCamp, {{PropertyType::Thorns, 40}, {PropertyType::Defense, 50}});
    std::vector<int> depths;
    attacker->battle()->uOnGetAttack.Add(
        attacker, [&](const Battle::Message& message, Ref<SkillRelease>) { depths.push_back(message->depth); });
    // A poison tick reflects too; a dodged or reaction hit would as well, but a reaction never reflects again.
    Hit(holder, Release(attacker, 30, 真实伤害类型::毒));
    Step(3);
    EXPECT_EQ(attacker->CurrentHealth(), 85) << "15 through a defence of 50, ignored in full";
    // The holder loses just the 30 of the hit. Had the attacker's thorns answered the reflection,
    // another 40 would have gone and 30 would remain.
    EXPECT_EQ(holder->CurrentHealth(), 70) << "the reflection is not reflected back";
    // The attacker is struck once, by the reflection, whose message has a depth of 1.
    EXPECT_EQ(depths, std::vector{1});
    EXPECT_TRUE(WasLogged("🌵 反伤：荆棘 对 attacker 造成 15 点反伤"));

    attacker->death.MarkDead();
    Hit(holder, Release(attacker, 10));
    Step(3);
    EXPECT_EQ(depths.size(), 1u) << "a dead attacker takes no thorns";
}

TEST_F(BattleTest, TheHerosTalentPiercesArmourAndDoublesItsThorns)
{
    const Task loading = SkillReleasePool::LoadPrefabs();
    for (int frame = 0; frame < 60 && !loading.IsDone(); ++frame)
        Step();
    Spawn("{name: Pool, SkillReleasePool: {}}");
    WolfTalentSystem::AutoCreate();
    Step();
    // A talent counts as unlocked when its key, the prefix followed by the type's name, holds 1.
    // Both are written before the first SwitchTalent, which is asserted to succeed.
    for (const WolfTalentType type : {WolfTalentType::Ghost, WolfTalentType::Thorn})
        CrossSavePrefs::SetInt(std::string(WolfTalentSystem::PREFS_TALENT_UNLOCKED_PREFIX) + EnumName(type), 1);
    const Ref<Body> wolf = Make("狼", Character::PlayerCamp, {{PropertyType::Thorns, 15}});
    wolf->GetNode()->Add<Hero>()->Init(wolf);
    const Ref<Body> enemy = Make("敌人", Character::EnemyCamp, {{PropertyType::Defense, 20}});

    ASSERT_TRUE(WolfTalentSystem::Instance()->SwitchTalent(WolfTalentType::Ghost));
    // Ghost ignores 3 of the 20 points of defence, so 50 - 17 = 33.
    EXPECT_FLOAT_EQ(Hit(enemy, Release(wolf, 50))->finalDamage, 33) << "a defence of 20 counts 17";
    EXPECT_FLOAT_EQ(Hit(wolf, Release(enemy, 50))->armorPenetration, 0) << "only the hero's hits pierce";
    Step(3);
    // The enemy's hit on the wolf brought 15 back, with the enemy's defence of 20 taking nothing
    // off it: 100 - 33 - 15 = 52.
    EXPECT_EQ(enemy->CurrentHealth(), 100 - 33 - 15) << "one reflection without the thorn talent";

    ASSERT_TRUE(WolfTalentSystem::Instance()->SwitchTalent(WolfTalentType::Thorn));
    Hit(wolf, Release(enemy, 30));
    // The two reflections need not land in the same frame, so the test waits far longer than the
    // three frames used above.
    for (int frame = 0; frame < 120; ++frame)
        Step();
    // Two reflections of 15 bring the enemy from 52 to 22.
    EXPECT_EQ(enemy->CurrentHealth(), 100 - 33 - 15 - 15 * 2) << "the thorn wolf reflects twice";
    EXPECT_TRUE(WasLogged("🌵 反伤[2/2]：狼 对 敌人 造成 15 点反伤（荆棘狼）"));
}

} // namespace
} // namespace ringpath::game
