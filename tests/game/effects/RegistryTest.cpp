/*
 * Holds the effect registry to two fixed tables of names, then puts the declared examples through
 * real fights. The two fighting tests walk EffectTypes() and each class's declarations, so a new
 * example is fought with at once, while registryOrder and entryNames must be extended by hand.
 * Clean removal is judged by snapshots: Listeners and Stats are taken before an entry is worn and
 * again after the battle, and the two must be equal. The battles end through the fixture's shared
 * outcome list, which has to be cleared before the ending that is to be counted.
 */
#include "EffectBattle.h"
#include "game/combat/Battle.h"
#include "game/combat/Character.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

namespace ringpath::game {
namespace {

// Every class of the registry, in the order that the registry keeps whatever the link order.
constexpr std::string_view registryOrder[] = {
    "ArmorPenEffect",
    "ArrowSaveEffect",
    "AtkToDefEffect",
    "AttackSpeedToHealthEffect",
    "BattleAttackEffect",
    "BattleShieldEffect",
    "BattleStartArmorPenEffect",
    "BattleStartBowAttackBuff",
    "BattleStartDefenseEffect",
    "BattleStartSlowEnemyBuff",
    "BerserkEffect",
    "BerserkerRuneEffect",
    "BlockEffect",
    "BloodthirstEffect",
    "BounceEffect",
    "BowArmorPenEffect",
    "BowAttackIntervalEffect",
    "BowShootEffect",
    "ChainEffect",
    "ChargeEffect",
    "ClayRingShieldEffect",
    "ComboEffect",
    "CritChanceEffect",
    "CritComboEffect",
    "CritDmgEffect",
    "CritOnNthEffect",
    "CurseEffect",
    "DamageReductionEffect",
    "DefToAtkEffect",
    "DoomEffect",
    "FirstStrikeCritEffect",
    "FirstStrikeEffect",
    "FreezeEffect",
    "FrenzyEffect",
    "GamblerRuneEffect",
    "GreedEffect",
    "HpToAtkEffect",
    "IgniteEffect",
    "IronmanRuneEffect",
    "LifeStealEffect",
    "LightningEffect",
    "LuckyEffect",
    "PoisonEffect",
    "RageEffect",
    "RegenEffect",
    "RegenStackEffect",
    "RevengeRuneEffect",
    "SacrificeRuneEffect",
    "ShieldEffect",
    "ShieldToAttackEffect",
    "SoulDrainRuneEffect",
    "SplashEffect",
    "TankingRuneEffect",
    "TripleComboEffect",
    "UnyieldingRuneEffect",
    "WeakenEffect",
};

// The names that modifier strings call the effects by: one per declared pattern, two classes answering to two.
constexpr std::string_view entryNames[] = {
    "ArmorPen",    "ArrowSave",      "AtkToDef",        "AtkSpdToHealth", "BattleAttack",    "BattleShield",
    "ShieldRegen", "BattleArmorPen", "BattleBowAttack", "BattleDefense",  "BattleSlowEnemy", "Berserk",
    "Berserker",   "Block",          "Bloodthirst",     "Bounce",         "BowArmorPen",     "BowAttackInterval",
    "BowShoot",    "Chain",          "Charge",          "ClayShield",     "ComboAttack",     "Combo",
    "CritChance",  "CritCombo",      "CritDmg",         "CritOnNth",      "Curse",           "DamageReduction",
    "DefToAtk",    "Doom",           "FirstCrit",       "FirstStrike",    "Freeze",          "Frenzy",
    "Gambler",     "Greed",          "HpToAtk",         "Ignite",         "Ironman",         "LifeSteal",
    "Lightning",   "Lucky",          "Poison",          "Rage",           "Regen",           "RegenStack",
    "Revenge",     "Sacrifice",      "Shield",          "ShieldToAtk",    "SoulDrain",       "Splash",
    "TankingRune", "TripleCombo",    "Unyielding",      "ArmorBreak",
};

/// How many live listeners every hook that an effect may attach to holds: the battle-wide ones and the wearer's.
std::map<std::string, int> Listeners(Ref<Body> body)
{
    // These hooks belong to the shared battle content, not to the body, so their counts include
    // whatever else is listening at the time. A single count proves nothing; two snapshots taken
    // among the same bodies do.
    const BattleContent& hooks = GameContent::battleContent();
    // A hook that is not in this map can leak listeners unnoticed, so an effect that attaches to a
    // new one needs an entry here.
    std::map<std::string, int> counts{
        {"UOnCreateBattle", hooks.UOnCreateBattle.Count()},
        {"MOnCreateBattle", hooks.MOnCreateBattle.Count()},
        {"UOnEndBattle", hooks.UOnEndBattle.Count()},
        {"EndBattle", hooks.EndBattle.Count()},
        {"UOnActionComplete", hooks.UOnActionComplete.Count()},
        {"UOnHealthChanged", hooks.UOnHealthChanged.Count()},
        {"uOnDeath", body->uOnDeath.Count()},
        {"mOnDeath", body->mOnDeath.Count()},
        {"OnSkillRelease", body->OnSkillRelease.Count()},
        {"OnDestroySelf", body->OnDestroySelf.Count()},
        {"uOnAddBuff", body->uOnAddBuff.Count()},
        {"mOnCreateBuff", body->mOnCreateBuff.Count()},
        {"mOnAddBuff", body->mOnAddBuff.Count()},
        {"mOnRemoveBuff", body->mOnRemoveBuff.Count()},
        {"uOnMakeBuff", body->uOnMakeBuff.Count()},
        {"mOnMakeBuff", body->mOnMakeBuff.Count()},
    };
    // The character is used without a check, so the body must have one.
    const Ref<Character> character = body->character();
    // The first pair fixes the element type of the list, so the six events must share one type; an
    // event of another type cannot join them and needs a line of its own, as below.
    for (const auto& [name, event] : {std::pair{"c.uOnGetDamage", &character->uOnGetDamage},
                                      {"c.uOnGetDamageAfter", &character->uOnGetDamageAfter},
                                      {"c.uOnMakeDamage", &character->uOnMakeDamage},
                                      {"c.mOnGetDamage", &character->mOnGetDamage},
                                      {"c.mOnMakeDamage", &character->mOnMakeDamage},
                                      {"c.mOnGetDamageAfter", &character->mOnGetDamageAfter}})
        counts[name] = event->Count();
    // The prefixes keep the owners apart: uOnMakeDamage exists on the character and on the battle,
    // and without "c." and "b." the later count would overwrite the earlier one.
    counts["c.uOnRecoverHealth"] = character->uOnRecoverHealth.Count();
    counts["c.uOnMakeRecoverHealth"] = character->uOnMakeRecoverHealth.Count();
    counts["c.mOnRecoverHealth"] = character->mOnRecoverHealth.Count();
    counts["c.mOnMakeRecoverHealth"] = character->mOnMakeRecoverHealth.Count();
    counts["c.mOnChangeHealth"] = character->mOnChangeHealth.Count();
    counts["c.mOnGetHPDamage"] = character->mOnGetHPDamage.Count();
    counts["c.mOnMakeKill"] = character->mOnMakeKill.Count();
    counts["c.mOnBeKill"] = character->mOnBeKill.Count();
    // Without a battle the "b." keys are absent, not zero. A snapshot with a battle therefore
    // never equals one without, even if no listener was left behind.
    if (const Ref<Battle> battle = body->battle()) {
        counts["b.uOnGetAttack"] = battle->uOnGetAttack.Count();
        counts["b.uOnMakeAttack"] = battle->uOnMakeAttack.Count();
        counts["b.uOnMakeDamage"] = battle->uOnMakeDamage.Count();
        counts["b.uOnGetDamage"] = battle->uOnGetDamage.Count();
        counts["b.mOnGetAttack"] = battle->mOnGetAttack.Count();
        counts["b.mOnMakeAttack"] = battle->mOnMakeAttack.Count();
        counts["b.mOnGetDamage"] = battle->mOnGetDamage.Count();
        counts["b.mOnMakeDamage"] = battle->mOnMakeDamage.Count();
    }
    // The map compares by key and count, so a mismatch names the hook that gained or lost a
    // listener.
    return counts;
}

/// Every stat of the body; its current health, which the fight changes, is none.
std::map<std::string, float> Stats(Ref<Body> body)
{
    std::map<std::string, float> stats;
    // Walking the enum takes in a newly added property without a change here.
    for (const EnumMember& member : EnumMembers<PropertyType>())
        stats[std::string(member.name)] = body->character()->data.Get(static_cast<PropertyType>(member.value));
    // The values are compared exactly, without tolerance: an effect that gives back nearly what it
    // took fails, and so does a NaN, which does not equal itself.
    return stats;
}

class RegistryTest : public EffectBattle {};

TEST_F(RegistryTest, TheRegistryHoldsEveryClassInItsOwnOrderAndAnswersToTheirNamesExactly)
{
    std::vector<std::string_view> classes;
    // The registry has one entry per pattern, so a class with two patterns shows up twice in a
    // row. Dropping neighbouring repeats turns 58 patterns into 56 classes; a repeat further away
    // stays in the list and fails the comparison.
    for (const EquipmentEffectManager::EffectType& type : EquipmentEffectManager::EffectTypes())
        if (classes.empty() || classes.back() != type.effectClass->name)
            classes.push_back(type.effectClass->name);
    // Equality covers a missing, an extra and a misplaced class. The table is in byte order, where
    // capitals come before small letters: BerserkEffect stands before BerserkerRuneEffect.
    EXPECT_EQ(classes, std::vector<std::string_view>(std::begin(registryOrder), std::end(registryOrder)));

    const OrderedSet<std::string>& names = EquipmentEffectManager::EffectPatternNames();
    // The size catches a registered name that the table lacks; the loop catches a listed name that
    // the registry does not know.
    EXPECT_EQ(names.size(), std::size(entryNames));
    for (const std::string_view name : entryNames) {
        EXPECT_TRUE(EquipmentEffectManager::IsSpecialEffect(name)) << name;
        std::string lower(name);
        // Each listed name starts with a capital, so the lowered copy always differs from it and
        // must be refused: names are case-sensitive.
        std::ranges::transform(lower, lower.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_FALSE(EquipmentEffectManager::IsSpecialEffect(lower)) << name;
    }
    // The hero-driven buffs and the stats are no registry effects.
    for (const char* other : {"CritEveryN", "LowHpAttack", "StatConvert", "BurnOnHit", "Attack", "Health"})
        EXPECT_FALSE(EquipmentEffectManager::IsSpecialEffect(other)) << other;
}

// Several entry names end in another one, as BattleShield ends in Shield and TripleCombo in Combo.
// A pattern that matched in the middle of a word would start both effects from one entry.
TEST_F(RegistryTest, ANameInsideALongerNameStartsNoEffectOfItsOwn)
{
    struct Case {
        const char* modifiers;
        std::string_view starts;
        std::string_view notStarted;
    };
    const Case cases[] = {
        {"BattleShield:12,ShieldRegen:3", "BattleShieldEffect", "RegenEffect"},
        {"BattleShield:12", "BattleShieldEffect", "ShieldEffect"},
        {"ClayShield:6(+2):3(+2)", "ClayRingShieldEffect", "ShieldEffect"},
        {"BattleArmorPen:20@5", "BattleStartArmorPenEffect", "ArmorPenEffect"},
        {"BowArmorPen:10", "BowArmorPenEffect", "ArmorPenEffect"},
        {"TripleCombo:20", "TripleComboEffect", "ComboEffect"},
    };
    for (const Case& each : cases) {
        const Ref<Body> body = Fighter("wearer", Character::PlayerCamp);
        Wear(body, each.modifiers);
        // The positive check gives the next one its worth: if the string started nothing at all,
        // the absence of the shorter name's effect would prove nothing.
        EXPECT_TRUE(EquipmentEffectManager::FindEffect(body, each.starts)) << each.modifiers;
        EXPECT_FALSE(EquipmentEffectManager::FindEffect(body, each.notStarted)) << each.modifiers;
        // The bodies are not destroyed between the cases, so the effects are taken off here.
        EquipmentEffectManager::ClearEffects(body);
    }
}

TEST_F(RegistryTest, EveryClassPutOnFoughtWithAndTakenOffLeavesStatsAndListenersAsBefore)
{
    // These classes gather their values from several sources in one component, which outlives its
    // last item; they get a separate check after the removal.
    constexpr std::string_view staying[] = {"BlockEffect", "CritChanceEffect", "DamageReductionEffect", "FrenzyEffect"};
    // Collects the classes whose example matched a pattern, for the check after the loops.
    std::vector<std::string_view> tried;
    for (const EquipmentEffectManager::EffectType& type : EquipmentEffectManager::EffectTypes()) {
        const std::string_view className = type.effectClass->name;
        for (const EquipmentEffectAttribute& declaration : type.effectClass->declarations) {
            const std::string modifiers(declaration.example);
            // A class with two patterns meets its declarations once per pattern. Skipping the
            // examples that the current pattern does not match ties each run to the pattern that
            // it tests.
            if (!type.pattern.IsMatch(modifiers))
                continue;
            SCOPED_TRACE(std::string(className) + " wearing " + modifiers);
            tried.push_back(className);
            const Ref<Hero> wolf = Wolf(20);
            const Ref<Body> body = wolf->selfBody;
            // The large health keeps the enemy alive through the played actions, so that the
            // effect comes off while the battle is still open.
            const Ref<Body> enemy = Fighter("enemy", Character::EnemyCamp, 100000, 5);
            // Both snapshots come after the two bodies are made and before anything is worn. Taken
            // earlier, they would miss listeners that the bodies themselves bring; taken later,
            // they would hide those of the effect.
            const std::map<std::string, float> stats = Stats(body);
            const std::map<std::string, int> listeners = Listeners(body);

            const ItemPtr item = Item(BlueprintQuality::Rare);
            Wear(body, modifiers, item);
            EXPECT_TRUE(EquipmentEffectManager::FindEffect(body, className));
            Fight(wolf, {enemy});
            PlayActions(body, 3);
            // The same string and the same item as in Wear, since these tell the manager which
            // source to withdraw.
            EquipmentEffectManager::RemoveEffects(body, nullptr, modifiers, item);
            // Four gathering classes keep their component, without a source and so without an effect, for the next
            // item; the body's clean-up takes it.
            if (std::ranges::find(staying, className) != std::end(staying)) {
                // Without this check, a class that stopped keeping its component would go
                // unnoticed, as the clean-up below removes it either way.
                EXPECT_TRUE(EquipmentEffectManager::FindEffect(body, className));
                EquipmentEffectManager::ClearEffects(body);
            }
            EXPECT_FALSE(EquipmentEffectManager::FindEffect(body, className));
            EXPECT_TRUE(body->GetTempEffects().empty());
            // The battle ends as it ends in play, and with it whatever the battle itself attached.
            outcome.clear();
            // The enemy is killed by hand, as the effect's own strength must not decide how the
            // battle ends. Outcome was cleared just before, so the one "win" below belongs to this
            // death.
            SetHealth(enemy, 0);
            enemy->Death();
            // The limit turns a battle that never ends into a failed comparison below instead of a
            // hanging test.
            for (int frame = 0; frame < 600 && outcome.empty(); ++frame)
                Step();
            EXPECT_EQ(outcome, std::vector<std::string>{"win"});
            EXPECT_EQ(Stats(body), stats);
            // Compared while both bodies still exist, as they did at the first snapshot;
            // destroying the enemy earlier could change the shared counts.
            EXPECT_EQ(Listeners(body), listeners);
            // Both nodes go before the next example, whose first snapshot reads the same shared
            // hooks.
            body->GetNode()->Destroy();
            enemy->GetNode()->Destroy();
            Step();
        }
    }
    // Each class shows in its own help row an entry that a player can write, and that entry starts it.
    for (const std::string_view className : registryOrder)
        EXPECT_NE(std::ranges::find(tried, className), tried.end()) << className << " has no example that starts it";
}

// No check here asks whether the effect started. What counts is that the battle ends once and
// leaves finite numbers behind.
TEST_F(RegistryTest, AbsurdOrMissingNumbersInAnyClassesEntryDoNoMoreThanWarn)
{
    // Each example with every number made huge, made zero, and cut off after its name.
    static const engine::Regex number(R"(\d+(?:\.\d+)?)");
    for (const EquipmentEffectManager::EffectType& type : EquipmentEffectManager::EffectTypes())
        for (const EquipmentEffectAttribute& declaration : type.effectClass->declarations) {
            const std::string example(declaration.example);
            // If an example had no colon, find would give npos and substr the whole text, so the
            // cut-off variant still ends in a single colon.
            const std::string name = example.substr(0, example.find(':'));
            for (const std::string& modifiers :
                 {number.Replace(example, "999999999999"), number.Replace(example, "0"), name + ":"}) {
                // With "BattleArmorPen:20@5" the three variants are
                // "BattleArmorPen:999999999999@999999999999", "BattleArmorPen:0@0" and
                // "BattleArmorPen:". The optional fraction in the expression makes 2.5 one number,
                // not two.
                SCOPED_TRACE(modifiers);
                const Ref<Hero> wolf = Wolf(20);
                const Ref<Body> enemy = Fighter("enemy", Character::EnemyCamp, 100000, 5);
                Wear(wolf->selfBody, modifiers);
                // Cleared before the fight and not before the kill below, because a huge value may
                // decide the battle within its first frames.
                outcome.clear();
                Fight(wolf, {enemy});
                for (int frame = 0; frame < 240 && outcome.empty(); ++frame)
                    Step();
                // The kill is for battles still open after 240 frames. The enemy is tested as
                // well, since its body may be gone by then.
                if (outcome.empty() && enemy) {
                    SetHealth(enemy, 0);
                    enemy->Death();
                }
                for (int frame = 0; frame < 600 && outcome.empty(); ++frame)
                    Step();
                // Either result will do, as an absurd entry may cost the wearer the battle, but it
                // must be reported exactly once.
                EXPECT_EQ(outcome.size(), 1u);
                for (const Ref<Body>& body : {wolf->selfBody, enemy})
                    if (body) {
                        // Huge is allowed, infinite or NaN is not: such a value would spread
                        // through later calculations.
                        EXPECT_TRUE(std::isfinite(Health(body)));
                        for (const auto& [stat, value] : Stats(body))
                            EXPECT_TRUE(std::isfinite(value)) << stat;
                        // The effects come off before their body is destroyed, so that none
                        // carries over to the next variant.
                        EquipmentEffectManager::ClearEffects(body);
                        body->GetNode()->Destroy();
                    }
                Step();
            }
        }
}

} // namespace
} // namespace ringpath::game
