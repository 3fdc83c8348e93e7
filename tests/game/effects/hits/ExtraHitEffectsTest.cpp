/*
 * Plays short battles in which a hero wearing one modifier string acts a fixed number of times,
 * then compares what happened with a table row. One table follows the combo depth from action to
 * action, the other the health three enemies lose to a single action. Rows run in a loop, one
 * battle after another, and growth rows are told apart by the quality of the worn item. The last
 * test calls the combo's number parser directly, without a battle.
 */
#include "game/config/PrefabManager.h"
#include "game/effects/EffectBattle.h"
#include "game/effects/hits/ComboEffect.h"

namespace ringpath::game {
namespace {

class ExtraHitEffectsTest : public EffectBattle {
protected:
    /// A real item whose row states its modifiers at quality Normal: each quality above grows N(+G) by G.
    static ItemPtr Graded(BlueprintQuality quality)
    {
        return std::make_shared<ItemInstance>(PrefabManager::GetItemData("连击之戒"), 1, false, quality);
    }
};

TEST_F(ExtraHitEffectsTest, ACombosActionsFollowEachOtherAtRisingDepth)
{
    struct Case {
        std::string modifiers;
        // ComboDepth read at each action in turn: 0 is an ordinary action, 1 and 2 are follow-ups.
        // The length also sets how many actions are played.
        std::vector<int> depths;
        BlueprintQuality quality = BlueprintQuality::Normal;
    };
    // Fine is two grades above Normal, so Combo:0(+50) comes to 0 + 2 * 50 = 100 and follows up,
    // while the same entry on a Normal item stays at 0.
    const Case cases[] = {
        {"", {0, 0, 0}},
        {"Combo:100", {0, 1, 0, 1}},
        {"ComboAttack:+100@3", {0, 1, 0, 1}},
        {"Combo:100,TripleCombo", {0, 1, 2, 0, 1, 2}},
        {"CritCombo,CritChance:100", {0, 1, 0, 1}},
        {"CritCombo", {0, 0}},
        {"Combo:0", {0, 0}},
        {"Combo:0(+50)@3", {0, 1, 0, 1}, BlueprintQuality::Fine},
        {"Combo:0(+50)@3", {0, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.modifiers);
        const Ref<Hero> hero = Wolf();
        Wear(hero->selfBody, each.modifiers, Graded(each.quality));
        Fight(hero, {Fighter("鹿", Character::EnemyCamp, 100000, 0)});
        std::vector<int> depths;
        PlayActions(hero->selfBody, static_cast<int>(each.depths.size()),
                    [&](int) { depths.push_back(AIOf(hero->selfBody)->ComboDepth); });
        EXPECT_EQ(depths, each.depths);
        controller->EndBattle(true);
    }
}

TEST_F(ExtraHitEffectsTest, SplashBounceAndChainSpreadTheirShareToTheOtherEnemies)
{
    struct Case {
        std::string modifiers;
        // At 40 the single blow kills the target, which the chain row needs; at 1000 the target
        // outlives it.
        float firstHealth;
        std::vector<float> taken;
        // Splash:30(+10) at Fine reaches 30 + 2 * 10 = 50, half of 40. A bounce share that grew
        // would reach 100 and show 40 instead of 20.
        BlueprintQuality quality = BlueprintQuality::Normal;
    };
    // Attack 40 against no defence: the first enemy is the target.
    const Case cases[] = {
        {"Splash:50", 1000, {40, 20, 20}},
        {"Bounce:100:50", 1000, {40, 20, 0}},
        {"Bounce:0:50", 1000, {40, 0, 0}},
        // The kill chains 40 to each other enemy.
        {"Chain:100", 40, {40, 40, 40}},
        {"Splash:30(+10)", 1000, {40, 20, 20}, BlueprintQuality::Fine},
        // The bounce's share reads no growth.
        {"Bounce:100:50(+25)", 1000, {40, 20, 0}, BlueprintQuality::Fine},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.modifiers);
        const Ref<Hero> hero = Wolf(40);
        Wear(hero->selfBody, each.modifiers, Graded(each.quality));
        const std::vector<Ref<Body>> enemies{Fighter("鹿", Character::EnemyCamp, each.firstHealth, 0),
                                             Fighter("狼", Character::EnemyCamp, 1000, 0),
                                             Fighter("熊", Character::EnemyCamp, 1000, 0)};
        std::vector<float> before;
        // Taken before the fight starts, so the difference below covers the whole action.
        for (const Ref<Body>& enemy : enemies)
            before.push_back(Health(enemy));
        Fight(hero, enemies);
        PlayActions(hero->selfBody, 1);
        std::vector<float> taken;
        for (std::size_t i = 0; i < enemies.size(); ++i)
            taken.push_back(before[i] - Health(enemies[i]));
        EXPECT_EQ(taken, each.taken);
        controller->EndBattle(true);
    }
}

TEST_F(ExtraHitEffectsTest, TheComboChanceGrowsWithTheItemsQuality)
{
    EXPECT_FLOAT_EQ(ComboEffect::ParseValueWithQuality("25", nullptr), 25);
    EXPECT_FLOAT_EQ(ComboEffect::ParseValueWithQuality("25(+5)", nullptr), 25) << "no item, no growth";
    EXPECT_FLOAT_EQ(ComboEffect::ParseValueWithQuality("abc", nullptr), 0);
}

} // namespace
} // namespace ringpath::game
