/*
 * Checks what a hero starts out with, and how worn and carried items act on its body's stats and
 * its weight limit. The fixture supplies both the hero and its body, and the tests read them
 * directly.
 */
#include "game/hero/Hero.h"

#include "game/items/HeroFixture.h"

#include <limits>

namespace ringpath::game {
namespace {

using HeroTest = HeroFixture;

TEST_F(HeroTest, InitGivesAFreshBackpackEquipmentAndQuickbar)
{
    EXPECT_EQ(hero->selfBody, body);
    ASSERT_TRUE(hero->backpack);
    EXPECT_EQ(hero->backpack->inventoryName, "背包");
    EXPECT_EQ(hero->backpack->maxSlots, Hero::DefaultBackpackSlots);
    EXPECT_FLOAT_EQ(hero->backpack->maxWeight, Hero::DefaultBackpackMaxWeight);
    EXPECT_TRUE(hero->backpack->isPlayerInventory);
    ASSERT_TRUE(hero->equipment);
    EXPECT_EQ(hero->equipment->inventoryName, "装备栏");
    // Worn items have, in effect, no weight limit, unlike those in the backpack.
    EXPECT_EQ(hero->equipment->maxWeight, std::numeric_limits<float>::max());
    ASSERT_TRUE(hero->quickbar);
    EXPECT_EQ(hero->quickbar->SourceInventory(), hero->backpack);
    ASSERT_TRUE(hero->autoSellSettings);
    EXPECT_FALSE(hero->autoLoot);
    EXPECT_EQ(hero->autoSellQuality, -1);
    EXPECT_TRUE(body->IsFaceRight());
    EXPECT_EQ(Hero::SceneHero(), hero);
}

TEST_F(HeroTest, WornEquipmentReachesTheBodysStats)
{
    ASSERT_TRUE(hero->equipment->TryEquip(Make("FixSword")));
    // The sword adds 4 to a base of 10, and taking it off must leave exactly 10 again.
    EXPECT_FLOAT_EQ(body->character()->data.Attack(), 14);
    hero->equipment->UnequipItem(HeroSlotType::LeftHand);
    EXPECT_FLOAT_EQ(body->character()->data.Attack(), 10);

    EXPECT_FALSE(hero->IsOverweight());
    Carry("FixOre", 9);
    EXPECT_TRUE(hero->IsOverweight()) << "nine kilograms in a backpack of eight";
}

} // namespace
} // namespace ringpath::game
