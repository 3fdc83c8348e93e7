/*
 * Covers enchantments in two stages: turning slots into modifier text, which needs no body, and
 * putting that text on a worn item's body and taking it off again. The rule behind the second
 * stage is that a removal undoes what was applied at the time, not what the item's slots say now.
 * Stats and effects of the body are therefore compared after each change of the slots, with
 * another item's effect beside them to show that it is left alone.
 */
#include "game/effects/EnchantEffectHelper.h"

#include "EffectBattle.h"
#include "game/combat/Character.h"
#include "game/effects/defensive/BlockEffect.h"
#include "game/effects/defensive/DamageReductionEffect.h"
#include "game/items/EnchantmentData.h"

#include <gtest/gtest.h>

namespace ringpath::game {
namespace {

TEST(EnchantEffectHelperTest, EachSlotBecomesItsEntryAndTheActiveOnesJoinInSlotOrder)
{
    using enum EnchantPropertyType;
    // The value 12.4 brings out how each type is written. Most become 12, `Regen` goes up to 13,
    // `AttackSpeed` and `DamageReduction` keep the fraction, and `CritDamage` turns from a
    // percentage into a ratio, 0.12. Some entries carry further fixed numbers beside the value.
    const std::pair<EnchantPropertyType, const char*> entries[] = {
        {Attack, "Attack:+12"},
        {Crit, "Crit:+12"},
        {ArmorPen, "ArmorPen:12"},
        {Lightning, "Lightning:3:12"},
        {MaxHealth, "MaxHealth:+12"},
        {Regen, "Regen:13"},
        {LifeSteal, "LifeSteal:12"},
        {Poison, "Poison:12"},
        {Dodge, "Dodge:+12"},
        {AttackSpeed, "AttackSpeed:+12.4"},
        {Block, "Block:12"},
        {Freeze, "Freeze:15:12"},
        {CritDamage, "CritDamageRatio:+0.12"},
        {Thorns, "Thorns:+12"},
        {Splash, "Splash:12"},
        {Burn, "Ignite:100:12:3"},
        {Defense, "Defense:+12"},
        {Shield, "Shield:12"},
        {Combo, "Combo:12"},
        {DamageReduction, "DamageReduction:12.4"},
    };
    for (const auto& [type, entry] : entries)
        EXPECT_EQ(EnchantEffectHelper::ConvertToModifier(type, 12.4f), entry) << EnumName(type);

    EnchantmentData enchantment;
    // A zero in either number switches a slot off: `Freeze` has 0 in the first and `Thorns` 0 in
    // the second, so both are missing from the result. The remaining three keep their order, with
    // 2.1 raised to 3 for `Regen` and 50 written as 0.50.
    enchantment.slots = {{Attack, 2, 12.4f}, {Freeze, 0, 9}, {Regen, 1, 2.1f}, {Thorns, 1, 0}, {CritDamage, 3, 50}};
    EXPECT_EQ(EnchantEffectHelper::GetEnchantModifiers(&enchantment), "Attack:+12,Regen:3,CritDamageRatio:+0.50");
    // `Regen` is active too but is not among the affected property types.
    EXPECT_EQ(EnchantEffectHelper::GetAffectedPropertyTypes(&enchantment),
              (std::vector<PropertyType>{PropertyType::Attack, PropertyType::CritDamageRatio}));
    EXPECT_EQ(EnchantEffectHelper::GetEnchantModifiers(nullptr), "");

    ItemInstance item;
    // An item without a definition is named Unknown in its key. This key is read before a seed is
    // set; with seed 42 the Mythic key below ends in that number.
    EXPECT_EQ(EnchantEffectHelper::GetEnchantKey(&item), "Enchant_Unknown");
    item.itemSeed = 42;
    EXPECT_EQ(MythicEffectHelper::GetMythicKey(&item), "Mythic_Unknown_42");
}

using EnchantOnBodyTest = EffectBattle;

// The bench enchants a worn item again, then reforges it empty: each time exactly what was applied comes off once,
// beside another item's Block that stays.
TEST_F(EnchantOnBodyTest, ReEnchantingAndReforgingAWornItemTakeOffWhatWasAppliedOnce)
{
    const Ref<Body> body = Make("wolf", Character::PlayerCamp);
    const Ref<Character> character = body->character();
    // This block comes from a separate item, so its 30% has to survive everything done to the
    // enchanted one.
    Wear(body, "Block:30:5");
    const ItemPtr item = Item(BlueprintQuality::Legendary);
    item->itemSeed = 7;
    item->enchantment = std::make_shared<EnchantmentData>();
    item->enchantment->slots = {{EnchantPropertyType::Attack, 1, 12},
                                {EnchantPropertyType::DamageReduction, 1, 1.5f},
                                {EnchantPropertyType::Block, 1, 20}};
    item->enchantment->totalEnchantCount = 3;
    EnchantEffectHelper::ApplyEnchantEffects(item, character, body, nullptr);

    const Ref<BlockEffect> block = EquipmentEffectManager::Find<BlockEffect>(body);
    const Ref<DamageReductionEffect> reduction = EquipmentEffectManager::Find<DamageReductionEffect>(body);
    ASSERT_TRUE(block && reduction);
    // The body's base attack of 10 plus 12. The block chances of the two items add up, 0.3 + 0.2 =
    // 0.5, and 1.5% reduction reads as 0.015.
    EXPECT_EQ(Stat(body, PropertyType::Attack), 22);
    EXPECT_FLOAT_EQ(block->Chance(), 0.5f);
    EXPECT_NEAR(reduction->Combined(), 0.015f, 1e-6f);

    // Removal runs first, when the slots already hold the new values, so it cannot work out from
    // them what to take off. An item left with no enchantments gets nothing applied again.
    const auto bench = [&] {
        EnchantEffectHelper::RemoveEnchantEffects(item, character, body, nullptr);
        if (item->enchantment->totalEnchantCount > 0)
            EnchantEffectHelper::ApplyEnchantEffects(item, character, body, nullptr);
    };
    item->enchantment->slots = {{EnchantPropertyType::Attack, 2, 20},
                                {EnchantPropertyType::DamageReduction, 2, 3},
                                {EnchantPropertyType::Block, 2, 25}};
    item->enchantment->totalEnchantCount = 6;
    bench();
    // 10 + 20 = 30; had the old 12 stayed on, it would be 42. The block chance is likewise 0.3 +
    // 0.25, without the former 0.2.
    EXPECT_EQ(Stat(body, PropertyType::Attack), 30);
    EXPECT_FLOAT_EQ(block->Chance(), 0.55f);
    // The new 3% alone, not beside the old 1.5%.
    EXPECT_NEAR(reduction->Combined(), 0.03f, 1e-6f);

    // A reforge clears the points and moves the seed: the source key of then is still the one taken off.
    item->enchantment->slots = {{EnchantPropertyType::Attack, 0, 0},
                                {EnchantPropertyType::DamageReduction, 0, 0},
                                {EnchantPropertyType::Block, 0, 0}};
    item->enchantment->totalEnchantCount = 0;
    item->itemSeed = 8;
    bench();
    EXPECT_EQ(Stat(body, PropertyType::Attack), 10);
    // What is left is the other item's 30% alone.
    EXPECT_FLOAT_EQ(block->Chance(), 0.3f);
    // The enchantment was the sole source of damage reduction, so no data remains in that effect.
    EXPECT_FALSE(reduction->HasData());
    // Once only: a second removal finds nothing left to take.
    EnchantEffectHelper::RemoveEnchantEffects(item, character, body, nullptr);
    EXPECT_FLOAT_EQ(block->Chance(), 0.3f);
}

} // namespace
} // namespace ringpath::game
