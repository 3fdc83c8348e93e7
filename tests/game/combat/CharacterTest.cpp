/*
 * Builds small characters in a scene, sends damage, true damage and heals through them, and checks
 * the health left, the amounts returned and the events raised. Ordinary hits travel as a shared
 * message: the caller fills in the raw damage, the target writes finalDamage into it, and
 * listeners may change that value on the way. True damage and heals take plain arguments instead
 * and have their own events. Most tests register their listeners before the call, because the
 * recorded order and amounts are what they compare.
 */
#include "game/combat/Character.h"

#include "engine/scene/Node.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "support/EngineTest.h"
#include "support/fixtures/BodyStats.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class CharacterTest : public EngineTest {
protected:
    /// A body with the three components, at full health.
    Ref<Character> Make(const std::string& name, float maxHealth, float defense = 0, float critDamageRatio = 2)
    {
        const Ref<Node> node = Node::Create(name);
        node->Add<Body>();
        node->Add<Battle>();
        const Ref<Character> character = node->Add<Character>();
        // Crit is 0 here, and a hit becomes critical only where a test sets isCrit on its message.
        // With the default defence of 0 and no shield, a plain hit costs exactly its damage.
        CharacterData data = StatsOf({std::pair{PropertyType::MaxHealth, maxHealth},
                                      {PropertyType::Attack, 10.0f},
                                      {PropertyType::Crit, 0.0f},
                                      {PropertyType::Defense, defense},
                                      {PropertyType::CritDamageRatio, critDamageRatio}});
        // Targets and attackers alike join the enemy camp, so these tests also rely on hits
        // landing between members of one camp. The data is moved from here and must not be read
        // afterwards.
        character->Init(Character::EnemyCamp, std::move(data));
        return character;
    }

    // Only the raw damage and the attacker's body are filled in; without an attacker fromBody is
    // null. The message is shared so that a test can read finalDamage after the call. The body is
    // looked up at once, so a hit must be made before its attacker is destroyed.
    static std::shared_ptr<AttackDamageMessage> Hit(float damage, Ref<Character> from = nullptr)
    {
        auto message = std::make_shared<AttackDamageMessage>();
        message->damage = damage;
        message->fromBody = from ? from->body() : nullptr;
        return message;
    }

    /// Writes down, in order, every event of a hit on the target and of its attacker.
    void Follow(Character& target, Character& attacker)
    {
        // Makes a listener for one event. The name is captured by copy because the listener runs
        // long after this call has returned; the cast to int drops any fraction, so 112.5 would be
        // logged as 112.
        const auto note = [this](std::string name) {
            return [this, name](const std::shared_ptr<AttackDamageMessage>& message, Ref<Body>) {
                log.push_back(name + " " + std::to_string(static_cast<int>(message->finalDamage)));
            };
        };
        target.uOnGetDamage.Add(&target, note("uOnGetDamage"));
        target.uOnGetDamageAfter.Add(&target, note("uOnGetDamageAfter"));
        attacker.uOnMakeDamage.Add(&attacker, note("uOnMakeDamage"));
        target.mOnGetDamage.Add(&target, note("mOnGetDamage"));
        // This event carries the health after the hit, not the amount lost: a hit that takes 100
        // down to 80 is logged as 80.
        target.mOnChangeHealth.Add(&target, [this](Ref<Character>, float health) {
            log.push_back("mOnChangeHealth " + std::to_string(static_cast<int>(health)));
        });
        attacker.mOnMakeDamage.Add(&attacker, note("mOnMakeDamage"));
        target.mOnGetHPDamage.Add(&target, [this](float damage, float, Ref<Body>) {
            log.push_back("mOnGetHPDamage " + std::to_string(static_cast<int>(damage)));
        });
        target.mOnGetDamageAfter.Add(&target, note("mOnGetDamageAfter"));
    }

    // GoogleTest builds a new fixture for each test, so the log starts empty and the whole
    // sequence can be compared.
    std::vector<std::string> log;
};

TEST_F(CharacterTest, DefenceArmourPenetrationAndCriticalHitsShapeTheDamage)
{
    struct Case {
        float damage, defense, penetration;
        bool isCrit;
        float ratio;
        float lost;
    };
    // Penetration scales defence down before it is subtracted, and the critical ratio multiplies
    // what remains. In the third row half of 10 defence is ignored, so (50 - 5) * 2.5 = 112.5;
    // multiplying first would give 120. In the first row defence exceeds the damage, yet 1 still
    // gets through.
    const Case cases[] = {
        {10, 20, 0, false, 2, 1},
        {10, 20, 1, false, 2, 10},
        {50, 10, 0.5f, true, 2.5f, 112.5f},
        {50, 0, 0, true, 2, 100},
    };
    for (const Case& each : cases) {
        // 500 health keeps even the largest loss, 112.5, from being lethal, so the health left
        // shows the full damage.
        const Ref<Character> target = Make("target", 500, each.defense);
        const Ref<Character> attacker = Make("attacker", 100, 0, each.ratio);
        const auto hit = Hit(each.damage, attacker);
        hit->armorPenetration = each.penetration;
        hit->isCrit = each.isCrit;
        target->GetAttack(hit);
        EXPECT_FLOAT_EQ(hit->finalDamage, each.lost) << each.damage << " " << each.defense;
        EXPECT_FLOAT_EQ(target->Health(), 500 - each.lost) << each.damage << " " << each.defense;
    }

    // A critical hit whose attacker is gone is not multiplied.
    const Ref<Character> target = Make("target", 500);
    // The ratio of 3 differs from the target's own 2, so a result of 50 rules out both
    // multipliers: they would give 150 or 100.
    const Ref<Character> gone = Make("gone", 100, 0, 3);
    const auto hit = Hit(50, gone);
    hit->isCrit = true;
    gone->GetNode()->DestroyNow();
    EXPECT_FLOAT_EQ(target->GetDamage(hit), 50);
}

TEST_F(CharacterTest, TheShieldTakesItsShareFirstAndTheEventsComeInTheirOrder)
{
    const Ref<Character> target = Make("target", 100);
    const Ref<Character> attacker = Make("attacker", 100);
    target->Shield.GetShield("clay", 30);
    Follow(*target, *attacker);

    const auto hit = Hit(50, attacker);
    target->GetAttack(hit);
    // finalDamage stays at the full 50 although the shield absorbs 30 and health loses only 20.
    // The events report that same 50, mOnGetHPDamage included.
    EXPECT_EQ(hit->finalDamage, 50);
    EXPECT_EQ(target->Shield.Value(), 0);
    EXPECT_EQ(target->Health(), 80);
    EXPECT_THAT(log,
                ElementsAre("uOnGetDamage 50", "uOnGetDamageAfter 50", "uOnMakeDamage 50", "mOnGetDamage 50",
                            "mOnChangeHealth 80", "mOnMakeDamage 50", "mOnGetHPDamage 50", "mOnGetDamageAfter 50"));
}

TEST_F(CharacterTest, ListenersBeforeTheHitMayCancelItAndTheEventsAfterStillCome)
{
    const Ref<Character> target = Make("target", 100);
    const Ref<Character> attacker = Make("attacker", 100);
    target->Shield.GetShield("clay", 5);
    // Registered ahead of Follow's listener on the same event, so the log already shows 0 there.
    // With nothing left to deal, the shield keeps its 5, but mOnChangeHealth is still raised with
    // the unchanged 100.
    target->uOnGetDamage.Add(
        &*target, [](const std::shared_ptr<AttackDamageMessage>& message, Ref<Body>) { message->finalDamage = 0; });
    Follow(*target, *attacker);

    EXPECT_EQ(target->GetDamage(Hit(40, attacker)), 0);
    EXPECT_EQ(target->Health(), 100);
    EXPECT_EQ(target->Shield.Value(), 5);
    EXPECT_THAT(log, ElementsAre("uOnGetDamage 0", "uOnGetDamageAfter 0", "uOnMakeDamage 0", "mOnGetDamage 0",
                                 "mOnChangeHealth 100", "mOnMakeDamage 0", "mOnGetHPDamage 0", "mOnGetDamageAfter 0"));
}

TEST_F(CharacterTest, DodgedBlockedAndLockedHitsRaiseNothing)
{
    const Ref<Character> target = Make("target", 100);
    const Ref<Character> attacker = Make("attacker", 100);
    Follow(*target, *attacker);

    const auto dodged = Hit(40, attacker);
    dodged->isDodged = true;
    // A starting value of 40 proves that the dodge itself resets finalDamage to 0.
    dodged->finalDamage = 40;
    EXPECT_EQ(target->GetDamage(dodged), 0);
    EXPECT_EQ(dodged->finalDamage, 0);

    const auto invincible = target->body()->IsInvincible.GetNewHandler();
    invincible->SetValue(true);
    const auto blocked = Hit(40, attacker);
    blocked->finalDamage = 40;
    target->GetAttack(blocked);
    EXPECT_EQ(blocked->finalDamage, 0);
    // Invincibility has to end first, or it would hide whether lockHealth alone stops the next
    // hit.
    invincible->SetValue(false);

    target->lockHealth = true;
    EXPECT_EQ(target->GetDamage(Hit(40, attacker)), 0);
    EXPECT_EQ(target->Health(), 100);
    EXPECT_TRUE(log.empty());
}

TEST_F(CharacterTest, AnErrorAfterTheHitIsLoggedAndTheHitGoesOn)
{
    const Ref<Character> target = Make("target", 100);
    // Health is already reduced when this event runs, so the throw cannot undo the loss of 30. It
    // skips mOnChangeHealth, which comes later in the same guarded block, while mOnGetDamageAfter
    // lies outside that block and still runs.
    target->mOnGetDamage.Add(
        &*target, [](const std::shared_ptr<AttackDamageMessage>&, Ref<Body>) { throw Error("a faulty effect"); });
    bool after = false;
    target->mOnGetDamageAfter.Add(&*target,
                                  [&](const std::shared_ptr<AttackDamageMessage>&, Ref<Body>) { after = true; });
    int changes = 0;
    target->mOnChangeHealth.Add(&*target, [&](Ref<Character>, float) { ++changes; });

    EXPECT_EQ(target->GetDamage(Hit(30)), 30);
    ExpectError("a faulty effect");
    EXPECT_TRUE(after);
    EXPECT_EQ(changes, 0) << "the error ends the guarded block";
    EXPECT_EQ(target->Health(), 70);
}

TEST_F(CharacterTest, ALethalHitKillsAndNamesTheKillerWhenTheDeathRuns)
{
    const Ref<Character> target = Make("target", 20);
    const Ref<Character> attacker = Make("attacker", 100);
    std::vector<std::string> kills;
    attacker->mOnMakeKill.Add(&*attacker, [&](Ref<Body> killer, Ref<Body> victim) {
        kills.push_back("make " + killer->BodyName() + " " + victim->BodyName());
    });
    target->mOnBeKill.Add(&*target, [&](Ref<Body> killer, Ref<Body>) { kills.push_back("be " + killer->BodyName()); });

    // The return value is capped at the health that was left, 20 of the 50, and health stops at 0.
    // The attacker's mOnMakeKill comes before the victim's mOnBeKill.
    EXPECT_EQ(target->GetDamage(Hit(50, attacker)), 20);
    EXPECT_EQ(target->Health(), 0);
    EXPECT_TRUE(target->body()->IsDead());
    EXPECT_THAT(kills, ElementsAre("make attacker target", "be attacker"));

    // Without the attacker at the death, nobody is named.
    kills.clear();
    const Ref<Character> second = Make("second", 20);
    second->mOnBeKill.Add(&*second, [&](Ref<Body>, Ref<Body>) { kills.push_back("be"); });
    // The hit takes the attacker's body while it still exists; the attacker is destroyed between
    // this line and the damage. The target dies all the same, but mOnBeKill is not raised.
    const auto hit = Hit(50, attacker);
    attacker->GetNode()->DestroyNow();
    second->GetDamage(hit);
    EXPECT_TRUE(second->body()->IsDead());
    EXPECT_TRUE(kills.empty());
}

TEST_F(CharacterTest, TrueDamagePassesByDefenceAndShieldAndKillsAtOnce)
{
    const Ref<Character> target = Make("target", 30, 50);
    const Ref<Character> source = Make("source", 100);
    target->Shield.GetShield("clay", 100);
    std::vector<std::string> seen;
    // The message arrives by reference, so the added 2 counts: 8 becomes 10 and takes health from
    // 30 to 20. The 50 defence and the shield of 100 play no part.
    target->uOnGetTrueDamage.Add(&*target, [&](TrueDamageMessage& message) {
        seen.push_back("u " + EnumName(message.buffID) + " " + EnumName(message.真实伤害类型));
        message.damage += 2;
    });
    source->mOnMakeTrueDamage.Add(&*source, [&](TrueDamageMessage& message) {
        seen.push_back("make " + std::to_string(static_cast<int>(message.damage)));
    });
    source->mOnMakeKill.Add(&*source, [&](Ref<Body>, Ref<Body>) { seen.push_back("kill"); });

    EXPECT_EQ(target->GetTrueDamage(source->body(), BuffID::中毒, 8, 真实伤害类型::毒), 10);
    EXPECT_EQ(target->Health(), 20);
    EXPECT_EQ(target->Shield.Value(), 100);
    // 40 + 2 = 42 is what mOnMakeTrueDamage reports, but the return value is the 20 health that
    // was left.
    EXPECT_EQ(target->GetTrueDamage(source->body(), BuffID::点燃, 40, 真实伤害类型::火), 20);
    EXPECT_TRUE(target->body()->IsDead());
    EXPECT_THAT(seen, ElementsAre("u 中毒 毒", "make 10", "u 点燃 火", "make 42", "kill"));

    seen.clear();
    // A dead target returns 0 before any event is raised, so even the listener that adds 2 does
    // not run.
    EXPECT_EQ(target->GetTrueDamage(source->body(), BuffID::点燃, 40, 真实伤害类型::火), 0);
    EXPECT_TRUE(seen.empty());

    // Locked health still raises the events, and loses nothing.
    const Ref<Character> locked = Make("locked", 30);
    locked->lockHealth = true;
    int changes = 0;
    locked->mOnChangeHealth.Add(&*locked, [&](Ref<Character>, float) { ++changes; });
    // Unlike an ordinary hit, which raises nothing on locked health, true damage still raises
    // mOnChangeHealth once. A null source is accepted, and 50 damage against 30 health neither
    // wounds nor kills.
    EXPECT_EQ(locked->GetTrueDamage(nullptr, BuffID::流血, 50, 真实伤害类型::特殊), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(CharacterTest, HealsReportTheAmountAskedForAndNeverPassTheMaximum)
{
    const Ref<Character> healed = Make("healed", 100);
    const Ref<Character> healer = Make("healer", 100);
    healed->SetHealth(90);
    std::vector<float> reported;
    healed->mOnRecoverHealth.Add(&*healed, [&](float amount) { reported.push_back(amount); });
    // Doubles heals through a reference before they are applied, and only when this healer is
    // passed along.
    healer->uOnMakeRecoverHealth.Add(
        &*healer, [](framework::RefFloat& amount, Ref<Body>) { amount.SetValue(amount.Value() * 2); });

    // 25 is doubled to 50, of which only 10 fit under the maximum of 100; the event still reports
    // 50.
    healed->RecoverHealth(25, true, healer->body());
    EXPECT_EQ(healed->Health(), 100);
    healed->SetHealth(40);
    // A negative heal is treated as 0: health stays at 40, and the event still comes, with 0. The
    // next heal doubles 10 to 20 and ends at 60.
    healed->RecoverHealth(-5, true, nullptr);
    healed->RecoverHealth(10, true, healer->body());
    EXPECT_EQ(healed->Health(), 60);
    EXPECT_THAT(reported, ElementsAre(50, 0, 20));

    // Setting the flag directly leaves health at 60, which shows that hasDied, not empty health,
    // is what refuses the heal and its event.
    healed->body()->death.hasDied = true;
    healed->RecoverHealth(10, true, nullptr);
    EXPECT_EQ(healed->Health(), 60);
    EXPECT_EQ(reported.size(), 3u);
}

} // namespace
} // namespace ringpath::game
