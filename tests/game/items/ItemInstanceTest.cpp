/*
 * Checks a single item instance on its own: what the constructor derives from definition and
 * quality, how it wears, stacks, copies and names itself, and how it recovers after loading. Make
 * supplies the instances, and the tests then write to their public fields to reach states that
 * would otherwise take many steps. The enchantment slots come from the item's seed, so seed and
 * slots have to stay together when an item is copied.
 */
#include "game/items/ItemInstance.h"

#include "ItemFixture.h"
#include "engine/core/SubtractiveRandom.h"
#include "game/config/MythicEffectManager.h"

#include <set>

namespace ringpath::game {
namespace {

class ItemInstanceTest : public ItemFixture {};

TEST_F(ItemInstanceTest, LegendaryEquipmentGetsThreeDistinctEmptySlotsFromItsSeed)
{
    auto legendary = Make("FixSword", 1, BlueprintQuality::Legendary);
    ASSERT_NE(legendary->itemSeed, 0);
    ASSERT_TRUE(legendary->enchantment);
    ASSERT_EQ(legendary->enchantment->slots.size(), 3u);
    // A set drops duplicates, so three entries prove that no property was drawn twice.
    std::set<EnchantPropertyType> properties;
    for (const EnchantSlot& slot : legendary->enchantment->slots) {
        properties.insert(slot.propertyType);
        EXPECT_EQ(slot.enchantCount, 0);
        EXPECT_EQ(slot.totalValue, 0);
    }
    EXPECT_EQ(properties.size(), 3u);
    EXPECT_FALSE(legendary->HasEnchantment());

    // The same seed draws the same slots: the first draw picks among all twenty, the next among the rest.
    SubtractiveRandom random(legendary->itemSeed);
    const int first = random.Next(20);
    // Nothing has been taken out before the first draw, so its index from 0 to 19 is also the
    // enum's value. After that the list is shorter, and an index no longer maps straight to a
    // property.
    EXPECT_EQ(static_cast<int>(legendary->enchantment->slots[0].propertyType), first);

    // Equipment gets a seed at Normal quality too, only without slots. Wood is not equipment and
    // keeps seed 0.
    auto normal = Make("FixSword");
    EXPECT_NE(normal->itemSeed, 0);
    EXPECT_FALSE(normal->enchantment);
    EXPECT_EQ(Make("FixWood")->itemSeed, 0);
    EXPECT_EQ(normal->currentDurability, 10);
    EXPECT_EQ(normal->maxDurability, 10);
}

TEST_F(ItemInstanceTest, WearReportsOnlyTheCrossingsIntoDamagedAndBroken)
{
    struct Case {
        float before, wear, after;
        bool crossed;
    };
    // True means that this call moved the item into a worse state, not that it is in one. With a
    // maximum of 10, going from 2.5 to 1.5 enters damaged and reports; 1.5 to 0.5 stays damaged
    // and is silent. Wear beyond what is left stops at 0, and an item already at 0 reports nothing
    // more.
    for (const Case& c : {Case{10, 5, 5, false}, Case{2.5f, 1, 1.5f, true}, Case{1.5f, 1, 0.5f, false},
                          Case{1, 1, 0, true}, Case{1, 5, 0, true}, Case{0, 1, 0, false}}) {
        auto sword = Make("FixSword");
        sword->currentDurability = c.before;
        EXPECT_EQ(sword->ConsumeDurability(c.wear), c.crossed) << c.before << " - " << c.wear;
        EXPECT_FLOAT_EQ(sword->currentDurability, c.after);
    }
    // The potion's definition has no maxDurability. Such an item ignores wear and counts as whole,
    // so its percentage is 1 and it never reads as broken.
    auto potion = Make("FixPotion");
    EXPECT_FALSE(potion->ConsumeDurability(5));
    EXPECT_EQ(potion->currentDurability, potion->maxDurability);
    EXPECT_EQ(potion->DurabilityPercent(), 1);
    EXPECT_FALSE(potion->IsBroken());

    auto broken = Make("FixSword");
    broken->currentDurability = 0;
    EXPECT_TRUE(broken->IsBroken());
    // Broken and damaged exclude each other; code that wants any bad state has to ask for both.
    EXPECT_FALSE(broken->IsDamaged());
    broken->currentDurability = 1.9f;
    EXPECT_TRUE(broken->IsDamaged());
}

TEST_F(ItemInstanceTest, StacksJoinByNameAndQualityAlone)
{
    auto wood = Make("FixWood", 3);
    auto worn = Make("FixWood", 2);
    // These two fields differ on purpose: neither durability nor the flag keeps stacks apart, so a
    // caller that joins stacks cannot expect the added one's values to have been compared.
    worn->currentDurability = -5;
    worn->需要搜刮 = true;
    EXPECT_TRUE(wood->CanStackWith(*worn));
    EXPECT_FALSE(wood->CanStackWith(*Make("FixWood", 1, BlueprintQuality::Rare)));
    EXPECT_FALSE(wood->CanStackWith(*Make("FixArrow")));
    // Equal name and quality are not enough when the definition is not stackable.
    EXPECT_FALSE(Make("FixSword")->CanStackWith(*Make("FixSword")));

    // The space is maxStack minus quantity, 10 - 3 = 7, and is not held at zero: an overfull stack
    // of 12 gives -2, so callers must treat negative values as full. With maxStack 0 the quantity
    // does not matter and the answer is the largest int.
    EXPECT_EQ(wood->StackAvailableSpace(), 7);
    EXPECT_EQ(Make("FixWood", 12)->StackAvailableSpace(), -2);
    EXPECT_EQ(Make("FixOre", 500)->StackAvailableSpace(), std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(wood->TotalWeight(), 1.5f);
    // An instance without a definition answers with neutral values, no space and an empty name, so
    // both calls work before data is set.
    EXPECT_EQ(ItemInstance().StackAvailableSpace(), 0);
    EXPECT_EQ(ItemInstance().DisplayName(), "");
}

TEST_F(ItemInstanceTest, ADeepCopyKeepsTheSourcesSeedAndSlots)
{
    auto source = Make("FixSword", 1, BlueprintQuality::Legendary);
    source->enchantment->slots[1].enchantCount = 2;
    // Any value will do here, since the test is about copying and not about what two enchants are
    // worth.
    source->enchantment->slots[1].totalValue = 4;
    source->enchantment->totalEnchantCount = 2;
    source->currentDurability = 3;
    source->isFragile = true;
    source->mythicEffectKey = "kept";

    auto copy = source->DeepClone();
    EXPECT_NE(copy.get(), source.get());
    // The enchantment is held by pointer. Copying only the pointer would let an enchant on the
    // copy change the source as well.
    EXPECT_NE(copy->enchantment, source->enchantment);
    EXPECT_EQ(copy->itemSeed, source->itemSeed);
    ASSERT_EQ(copy->enchantment->slots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(copy->enchantment->slots[i].propertyType, source->enchantment->slots[i].propertyType);
        EXPECT_EQ(copy->enchantment->slots[i].enchantCount, source->enchantment->slots[i].enchantCount);
    }
    EXPECT_EQ(copy->enchantment->totalEnchantCount, 2);
    EXPECT_EQ(copy->currentDurability, 3);
    EXPECT_TRUE(copy->isFragile);
    EXPECT_EQ(copy->mythicEffectKey, "kept");
}

TEST_F(ItemInstanceTest, DescribesOnlyTheSlotsThatHoldEnchants)
{
    auto sword = Make("FixSword", 1, BlueprintQuality::Mythic);
    EXPECT_FALSE(sword->GetEnchantmentDescription());
    // The slot with count 0 is left out, and the text takes its number from totalValue, not from
    // the count: three Regen enchants worth 1.5 read +1.5. Crit carries a percent sign, Regen
    // none.
    sword->enchantment->slots = {
        {EnchantPropertyType::Attack, 0, 0}, {EnchantPropertyType::Regen, 3, 1.5f}, {EnchantPropertyType::Crit, 2, 2}};
    // Assigning the slots does not update the total, so it is set by hand to 0 + 3 + 2.
    sword->enchantment->totalEnchantCount = 5;
    EXPECT_EQ(*sword->GetEnchantmentDescription(), "<color=#823F10>附魔效果：</color>\n  回血 +1.5\n  暴击率 +2%");
}

TEST_F(ItemInstanceTest, NamesCarryTheQualityOfEquipmentAndTheFragileMark)
{
    auto sword = Make("FixSword", 1, BlueprintQuality::Rare);
    sword->isFragile = true;
    // The order is fixed: name, quality suffix, fragile mark. Wood below is Rare and fragile too
    // but shows neither, because both belong to equipment.
    EXPECT_EQ(sword->DisplayName(), "FixSword" + BlueprintQualityHelper::GetQualitySuffix(BlueprintQuality::Rare) +
                                        "<color=orange>(易碎)</color>");
    auto wood = Make("FixWood", 1, BlueprintQuality::Rare);
    wood->isFragile = true;
    EXPECT_EQ(wood->DisplayName(), "FixWood");
}

TEST_F(ItemInstanceTest, AMythicItemLoadedWithoutItsEffectDrawsOne)
{
    // With a single row the weighted draw can only give burn, which makes the result predictable.
    // The row must be added before Init reads the table.
    AddContent("configData/MythicEffectConfig.csv", "key,format,value,description,weight\n"
                                                    "burn,BurnOnHit:{0},3,点燃,1\n");
    MythicEffectManager::Init();
    auto saved = Make("FixSword", 1, BlueprintQuality::Mythic);
    EXPECT_FALSE(saved->HasMythicEffect()) << "the constructor draws none";
    saved->PrepareForSerialization();
    // Imitates a loaded item: the copy loses its pointer to the definition, and ResolveReferences
    // has to find that again from what PrepareForSerialization stored. It draws an effect because
    // the key is still empty.
    ItemInstance loaded = *saved;
    loaded.data = nullptr;
    loaded.ResolveReferences();
    EXPECT_TRUE(loaded.data);
    EXPECT_EQ(loaded.mythicEffectKey, "burn");
    // The row's value 3 replaces {0} in its format.
    EXPECT_EQ(*loaded.GetMythicModifiers(), "BurnOnHit:3");
    EXPECT_EQ(*loaded.GetMythicEffectDescription(), "<color=#BC120E>神话：点燃</color>");
    EXPECT_TRUE(WasLogged("[ItemInstance] 神话装备 FixSword 获得效果: 点燃"));

    // A key that the table does not hold yields no modifiers, so callers must test the result
    // before using it.
    loaded.mythicEffectKey = "gone";
    EXPECT_FALSE(loaded.GetMythicModifiers());
}

} // namespace
} // namespace ringpath::game
