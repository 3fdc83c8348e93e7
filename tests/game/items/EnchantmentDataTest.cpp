/*
 * Checks the plain data behind enchanting, with no items or inventories: how a value is shown for
 * a property, and what the next enchant costs.
 */
#include "game/items/EnchantmentData.h"

#include <gtest/gtest.h>

namespace ringpath::game {
namespace {

TEST(EnchantmentDataTest, FormatsEachPropertyByItsOwnRule)
{
    struct Case {
        EnchantPropertyType property;
        float value;
        const char* shown;
    };
    // Whole-number properties round halves to the even neighbour, so 2.5 shows as +2 and 3.5 as
    // +4. Regen and DamageReduction keep their decimal. A property outside the known ones is
    // formatted as a plain rounded number.
    for (const Case& c : {Case{EnchantPropertyType::Attack, 2.5f, "+2"}, Case{EnchantPropertyType::Attack, 3.5f, "+4"},
                          Case{EnchantPropertyType::Crit, 3, "+3%"}, Case{EnchantPropertyType::Lightning, 4, "+4"},
                          Case{EnchantPropertyType::Poison, 2, "+2层"}, Case{EnchantPropertyType::Regen, 1.5f, "+1.5"},
                          Case{EnchantPropertyType::DamageReduction, 0.5f, "+0.5%"},
                          Case{static_cast<EnchantPropertyType>(40), 1.5f, "+2"}})
        EXPECT_EQ(EnchantPropertyHelper::FormatValue(c.property, c.value), c.shown) << c.value;
    EXPECT_EQ(EnchantPropertyHelper::GetPropertyName(EnchantPropertyType::CritDamage), "暴击伤害");
    EXPECT_EQ(EnchantPropertyHelper::GetPropertyName(static_cast<EnchantPropertyType>(-1)), "未知");
    EXPECT_EQ(EnchantPropertyHelper::GetEnchantValue(EnchantPropertyType::CritDamage), 10);
    EXPECT_EQ(EnchantPropertyHelper::GetEnchantValue(static_cast<EnchantPropertyType>(20)), 1);
    // A slot with no enchants shows a dash, not +0.
    EXPECT_EQ(EnchantSlot{}.GetValueDisplay(), "-");
}

TEST(EnchantmentDataTest, EachEnchantCostsTwiceThePreviousUpToTwelve)
{
    EnchantmentData data;
    long long total = 0;
    // CanEnchant ends the loop, so the limit is tested together with the sum. The cost is 5000 *
    // 2^count: the twelfth enchant, at count 11, costs 5000 * 2048 = 10240000.
    for (; data.CanEnchant(); ++data.totalEnchantCount)
        total += data.GetNextEnchantCost();
    EXPECT_EQ(data.totalEnchantCount, 12);
    EXPECT_EQ(total, 20475000);
    data.totalEnchantCount = 11;
    EXPECT_EQ(data.GetNextEnchantCost(), 10240000);
    EXPECT_FALSE(EnchantSlot{.enchantCount = 6}.CanEnchant());
}

} // namespace
} // namespace ringpath::game
