/*
 * Checks the rules for equipping enemies one static function at a time: the ranges and chances per
 * map, stage and floor, the weighted rolls, and the changes made to an enemy's attributes. The
 * fixed tables are compared directly. The rolls are drawn thousands of times through Census and
 * compared with their expected shares. The last test works on a real body and also covers calls
 * that must have no effect.
 */
#include "game/effects/EnemyEquipmentSystem.h"

#include "engine/core/Random.h"
#include "game/effects/EffectBattle.h"
#include "game/exploration/InfiniteMapSystem.h"

#include <gtest/gtest.h>

#include <map>

namespace ringpath::game {
namespace {

class EnemyEquipmentSystemTest : public EffectBattle {
protected:
    // Calls roll the given number of times and counts each result. A value that was never drawn
    // has no entry: size() is the number of different results, and at() throws for a missing one,
    // which fails the test. The decltype only names the result type and draws nothing.
    template <class Roll>
    static auto Census(int draws, Roll roll)
    {
        std::map<decltype(roll()), int> counts;
        for (int draw = 0; draw < draws; ++draw)
            ++counts[roll()];
        return counts;
    }
};

TEST_F(EnemyEquipmentSystemTest, ChaptersGiveTheirRangesAndStagesTheirChances)
{
    using Q = BlueprintQuality;
    struct Case {
        std::string map;
        int chapter;
        std::pair<int, int> count;
        std::pair<Q, Q> quality;
    };
    // An empty map name is treated like the first chapter. The ranges include both ends, so {1, 1}
    // means exactly one piece.
    const Case cases[] = {
        {"", 1, {1, 1}, {Q::Normal, Q::Fine}},
        {"云杉原野", 1, {1, 1}, {Q::Normal, Q::Fine}},
        {"石溪村外围", 2, {1, 2}, {Q::Excellent, Q::Epic}},
        {"咚咚山脚村落", 3, {1, 3}, {Q::Normal, Q::Legendary}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        EXPECT_EQ(EnemyEquipmentSystem::GetChapterByMap(c.map), c.chapter);
        EXPECT_EQ(EnemyEquipmentSystem::GetEquipCountRange(c.map, MapRegionStage::Deep), c.count);
        EXPECT_EQ(EnemyEquipmentSystem::GetQualityRangeByMap(c.map), c.quality);
    }
    EXPECT_FLOAT_EQ(EnemyEquipmentSystem::GetEquipChanceByStage(MapRegionStage::Entrance), 0.15f);
    EXPECT_FLOAT_EQ(EnemyEquipmentSystem::GetEquipChanceByStage(MapRegionStage::Deep), 0.7f);
    EXPECT_FLOAT_EQ(EnemyEquipmentSystem::GetDropChanceByQuality(Q::Normal), 0.8f);
    EXPECT_FLOAT_EQ(EnemyEquipmentSystem::GetDropChanceByQuality(Q::Mythic), 0.15f);
    // Floor 5 gives one piece, floor 35 three or four, and by floor 900 both ends have met at 4.
    EXPECT_EQ(EnemyEquipmentSystem::GetInfiniteMapEquipCountRange(5), std::pair(1, 1));
    EXPECT_EQ(EnemyEquipmentSystem::GetInfiniteMapEquipCountRange(35), std::pair(3, 4));
    EXPECT_EQ(EnemyEquipmentSystem::GetInfiniteMapEquipCountRange(900), std::pair(4, 4));
    EXPECT_EQ(InfiniteMapSystem::GetMinEquipmentQuality(51), 6);
}

TEST_F(EnemyEquipmentSystemTest, RollsFollowTheirWeights)
{
    // The fixed seed makes the counts repeatable. The tolerances are still several standard
    // deviations wide (about 49 for the 6000), so a change in the order of draws should not break
    // the test.
    Rng::Seed(7);
    // Counts 1, 2 and 3 weigh 6 : 3 : 1, hence 6000, 3000 and 1000 of 10000 draws.
    const auto counts = Census(10000, [] { return EnemyEquipmentSystem::RollEquipmentCount(1, 3); });
    EXPECT_NEAR(counts.at(1), 6000, 300);
    EXPECT_NEAR(counts.at(2), 3000, 300);
    EXPECT_NEAR(counts.at(3), 1000, 200);
    EXPECT_EQ(Census(200, [] { return EnemyEquipmentSystem::RollEquipmentCount(3, 4); }).size(), 1u)
        << "a count of 4 has no weight";
    // Although 4 has no weight, a range with equal ends still returns it.
    EXPECT_EQ(EnemyEquipmentSystem::RollEquipmentCount(4, 4), 4);

    const int legendary = static_cast<int>(BlueprintQuality::Legendary);
    const int mythic = static_cast<int>(BlueprintQuality::Mythic);
    EXPECT_EQ(EnemyEquipmentSystem::RollEquipmentQuality(legendary, legendary), BlueprintQuality::Legendary);
    EXPECT_EQ(EnemyEquipmentSystem::RollEquipmentQuality(mythic, mythic), BlueprintQuality::Mythic);
    // Both ends of the range can be drawn, so 0 to 2 gives three qualities. Normal is expected in
    // 5000 of the 8700 draws, about 57%.
    const auto chapterOne = Census(8700, [] { return EnemyEquipmentSystem::RollEquipmentQuality(0, 2); });
    EXPECT_EQ(chapterOne.size(), 3u);
    EXPECT_NEAR(chapterOne.at(BlueprintQuality::Normal), 5000, 250);

    const auto boss = Census(20000, [] { return EnemyEquipmentSystem::RollDimensionTowerQuality(1, true); });
    // The expected share is 0.1 / 1.1, about 1818 of 20000 draws. At floor 300 it grows to 0.4 /
    // 1.4, about 5714.
    EXPECT_NEAR(boss.at(BlueprintQuality::Mythic), 20000 * (1 - 1 / 1.1), 250);
    const auto deep = Census(20000, [] { return EnemyEquipmentSystem::RollDimensionTowerQuality(300, true); });
    EXPECT_NEAR(deep.at(BlueprintQuality::Mythic), 20000 * (1 - 1 / 1.4), 350);
}

TEST_F(EnemyEquipmentSystemTest, PiecesRaiseHealthAndEnchantmentsOnlyTouchStatsTheEnemyHas)
{
    const Ref<Body> enemy = Make("狼", Character::EnemyCamp, 100);
    SetHealth(enemy, 40);
    // Three pieces add 3 × 10% to the maximum of 100. The enemy is then filled to 130; adding only
    // the gain to its 40 would leave 70.
    EnemyEquipmentSystem::ApplyEquipmentHealthBonus(enemy, 3);
    EXPECT_FLOAT_EQ(Stat(enemy, PropertyType::MaxHealth), 130);
    EXPECT_FLOAT_EQ(Health(enemy), 130);

    EnemyEquipmentSystem::ApplyEnchantPropertyToEnemy(enemy, EnchantPropertyType::Attack, 4, "铁剑");
    // The same property and item name as the call before, so attack is 10 + 6 = 16 and not 10 + 4
    // + 6 = 20.
    EnemyEquipmentSystem::ApplyEnchantPropertyToEnemy(enemy, EnchantPropertyType::Attack, 6, "铁剑");
    EXPECT_FLOAT_EQ(Stat(enemy, PropertyType::Attack), 16) << "a slot's new total replaces its old one";
    EnemyEquipmentSystem::ApplyEnchantPropertyToEnemy(enemy, EnchantPropertyType::Dodge, 10, "铁剑");
    EXPECT_FALSE(enemy->character()->data.Find(PropertyType::Dodge)) << "no set is made for it";
    EnemyEquipmentSystem::ApplyEnchantPropertyToEnemy(enemy, EnchantPropertyType::Crit, 20, "铁剑");
    EXPECT_FLOAT_EQ(Stat(enemy, PropertyType::Crit), 0) << "a percent of nothing";

    // A null body has to be tolerated: the call passes if it simply returns.
    EnemyEquipmentSystem::ApplyEquipmentHealthBonus(nullptr, 3);
    EXPECT_TRUE(EnemyEquipmentSystem::CollectEquipmentDrops(enemy).empty()) << "it wears nothing";
    // A body of the player's camp is never given equipment, so this holds whatever the random
    // state.
    EXPECT_FALSE(EnemyEquipmentSystem::TryGenerateEquipment(Make("hero", Character::PlayerCamp)));
}

} // namespace
} // namespace ringpath::game
