#include "game/effects/EffectBattle.h"
#include "game/effects/runes/GamblerRuneEffect.h"
#include "game/effects/runes/TankingRuneEffect.h"
#include "game/effects/runes/UnyieldingRuneEffect.h"
#include "game/effects/sustain/BerserkEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace ringpath::game {
namespace {

/// The sustain effects and the runes in real battles: the wolf (attack 10, 1000 health) and deer of 1000 health
/// strike with `FixtureHit`, through the whole hit pipeline. The deer's blow lands first in each of the wolf's actions.
class SustainAndRuneBattleTest : public EffectBattle {
protected:
    struct Window {
        float dealt, healthAfter, attackAfter;
    };

    /// What each of the wolf's actions saw: the damage the deer took, the wolf's health and attack after it.
    std::vector<Window> Play(float health, const std::string& modifiers, const std::vector<Ref<Body>>& deer,
                             int actions)
    {
        const Ref<Hero> hero = Wolf();
        hero->selfBody->character()->data.GetOrCreateAttribute(PropertyType::MaxHealth).SetBase(1000);
        SetHealth(hero->selfBody, health);
        Wear(hero->selfBody, modifiers);
        const auto deerHealth = [&] {
            float sum = 0;
            for (const Ref<Body>& each : deer)
                sum += Health(each);
            return sum;
        };
        float before = deerHealth();
        Fight(hero, deer);
        std::vector<Window> seen;
        PlayActions(hero->selfBody, actions, [&](int) {
            seen.push_back({before - deerHealth(), Health(hero->selfBody), Stat(hero->selfBody, PropertyType::Attack)});
            before = deerHealth();
        });
        controller->EndBattle(true);
        return seen;
    }
};

TEST_F(SustainAndRuneBattleTest, TheWolfsFirstBlowHealthAndAttackFollowWhatItWears)
{
    struct Case {
        std::string modifiers;
        // A first deer of 10 health dies to the first blow.
        float firstDeer;
        // The health after the blow is counted from that of the wolf who wears nothing.
        float blow, healed, attackAfter;
    };
    // The wolf starts at half health; two deer of attack 0 each deal the least damage, 1, before its blow.
    const Case cases[] = {
        {"", 1000, 10, 0, 10},
        {"Berserk:20:6", 1000, 11.2f, 0, 11.2f},
        {"Bloodthirst:1", 1000, 15.02f, 0, 15.02f},
        {"LifeSteal:10", 1000, 10, 1, 10},
        {"Attack:+12,Regen:3", 1000, 10, 3, 10},
        {"Regen:5,RegenStack:1:2", 1000, 10, 5, 11},
        {"Frenzy:50", 10, 10, 0, 15},
        {"Berserker:30:10", 1000, 13, 0, 13},
        {"Ironman:40:25", 1000, 7.5f, 0, 7.5f},
        {"Attack:+5,Doom:20:5", 1000, 12, -5, 12},
        {"Sacrifice:5:30", 1000, 13, -50, 10},
        {"Gambler:50:100", 1000, 1, 0, 10},
        {"SoulDrain:5:3", 10, 10, 0, 15},
        {"Revenge:50", 1000, 15, 0, 10},
    };
    std::optional<float> bare;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.modifiers);
        const std::vector<Window> seen = Play(
            500, each.modifiers,
            {Fighter("鹿", Character::EnemyCamp, each.firstDeer, 0), Fighter("鹿", Character::EnemyCamp, 1000, 0)}, 1);
        ASSERT_EQ(seen.size(), 1u);
        if (!bare)
            bare = seen[0].healthAfter;
        EXPECT_NEAR(seen[0].dealt, each.blow, 0.01f);
        EXPECT_FLOAT_EQ(seen[0].healthAfter - *bare, each.healed);
        EXPECT_NEAR(seen[0].attackAfter, each.attackAfter, 0.01f);
    }
}

TEST_F(SustainAndRuneBattleTest, TheDeersBlowsOnTheWolfFollowItsDefensiveRunes)
{
    struct Case {
        std::string modifiers;
        float health;
        std::vector<float> healthAfter, blows;
    };
    // One deer of attack 100.
    const Case cases[] = {
        {"", 1000, {900, 800}, {10, 10}},
        {"TankingRune:20:30", 1000, {920, 840}, {10, 10}},
        {"Unyielding:30", 1000, {900, 800}, {10, 10}},
        {"Unyielding:30", 150, {80, 10}, {10, 10}},
        {"Revenge:50", 1000, {900, 800}, {15, 15}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", each.modifiers, each.health));
        const std::vector<Window> seen =
            Play(each.health, each.modifiers, {Fighter("鹿", Character::EnemyCamp, 1000, 100)}, 2);
        ASSERT_EQ(seen.size(), 2u);
        for (std::size_t action = 0; action < seen.size(); ++action) {
            EXPECT_FLOAT_EQ(seen[action].healthAfter, each.healthAfter[action]);
            EXPECT_NEAR(seen[action].dealt, each.blows[action], 0.01f);
        }
    }
}

TEST_F(SustainAndRuneBattleTest, AbsurdNumbersAreHeldWithAWarningAndTheFightGoesOn)
{
    const std::string modifiers = "Berserk:500:99999999,LifeSteal:99999999,Regen:99999999999,"
                                  "Berserker:99999999:500,Gambler:99999999:500,TankingRune:500:99999999,"
                                  "Unyielding:500,Doom:99999999:1";
    const Ref<Hero> hero = Wolf();
    Wear(hero->selfBody, modifiers);
    const Ref<BerserkEffect> berserk = EquipmentEffectManager::Find<BerserkEffect>(hero->selfBody);
    ASSERT_TRUE(berserk);
    EXPECT_EQ(berserk->hpPercentThreshold, 100);
    EXPECT_EQ(berserk->attackPercentBonus, 1000);
    EXPECT_FLOAT_EQ(EquipmentEffectManager::Find<GamblerRuneEffect>(hero->selfBody)->missChance, 1);
    EXPECT_FLOAT_EQ(EquipmentEffectManager::Find<TankingRuneEffect>(hero->selfBody)->damageReduction, 1);
    EXPECT_FLOAT_EQ(EquipmentEffectManager::Find<UnyieldingRuneEffect>(hero->selfBody)->damageReduction, 1);
    EXPECT_TRUE(WasLogged("超出范围"));

    const Ref<Body> deer = Fighter("鹿", Character::EnemyCamp, 1000, 100);
    Fight(hero, {deer});
    PlayActions(hero->selfBody, 3);
    EXPECT_TRUE(std::isfinite(Health(hero->selfBody)));
    EXPECT_TRUE(std::isfinite(Stat(hero->selfBody, PropertyType::Attack)));
    EXPECT_TRUE(TakeErrors().empty());
    controller->EndBattle(true);
}

} // namespace
} // namespace ringpath::game
