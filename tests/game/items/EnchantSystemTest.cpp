/*
 * Checks enchanting and reforging of legendary items: who pays, which slots accept an element,
 * where the limits are and how a slot is drawn. The tests build a sword with chosen properties
 * through Legendary and purses through Holding, then call the shared EnchantSystem instance. A
 * call reads the item and both inventories, and on success changes them; the tests check the
 * message and the stock left over. Each item carries its own state in its slots, its total count
 * and its seed, and the later price, limit and draw all depend on that state.
 */
#include "game/items/EnchantSystem.h"

#include "ItemFixture.h"
#include "game/items/Inventory.h"

namespace ringpath::game {
namespace {

class EnchantSystemTest : public ItemFixture {
protected:
    // Stacks are pushed straight into items, so a single entry can hold 30000000 coins whatever
    // the normal rules for adding would allow.
    std::shared_ptr<Inventory> Holding(std::initializer_list<std::pair<const char*, int>> stacks)
    {
        auto inventory = std::make_shared<Inventory>("背包", 8, 15);
        for (auto [name, quantity] : stacks)
            inventory->items.push_back(Make(name, quantity));
        return inventory;
    }

    // The rolled slots are replaced by the given properties, in order, with no enchants on them. A
    // test can therefore name a slot by its position in the list. It relies on Make giving a
    // Legendary item its enchantment data.
    ItemPtr Legendary(std::initializer_list<EnchantPropertyType> properties)
    {
        ItemPtr sword = Make("FixSword", 1, BlueprintQuality::Legendary);
        sword->enchantment->slots.clear();
        for (EnchantPropertyType property : properties)
            sword->enchantment->slots.push_back({.propertyType = property});
        return sword;
    }

    EnchantSystem& system = EnchantSystem::Instance();
};

// The first enchant costs 5000: the backpack gives its 3000 and the warehouse the other 2000,
// which leaves 8000 there. One of the two stones is used.
TEST_F(EnchantSystemTest, AnEnchantPaysCoinsBackpackFirstAndOneStone)
{
    ItemPtr sword = Legendary({EnchantPropertyType::Attack, EnchantPropertyType::Crit, EnchantPropertyType::MaxHealth});
    auto backpack = Holding({{"钱币", 3000}, {"金元素石", 2}});
    auto warehouse = Holding({{"钱币", 10000}});
    const EnchantResult result = system.TryEnchant(sword.get(), ElementType::Metal, 1, backpack.get(), warehouse.get());
    ASSERT_TRUE(result.success) << result.message;
    EXPECT_EQ(result.message, "附魔成功！暴击率 +1%");
    EXPECT_EQ(result.costPaid, 5000);
    EXPECT_EQ(result.elementStoneUsed, "金元素石");
    EXPECT_EQ(system.GetTotalMoney(backpack.get(), nullptr), 0);
    EXPECT_EQ(system.GetTotalMoney(nullptr, warehouse.get()), 8000);
    EXPECT_EQ(system.GetStoneCount(backpack.get(), warehouse.get(), ElementType::Metal), 1);
    EXPECT_EQ(sword->enchantment->totalEnchantCount, 1);
    EXPECT_EQ(sword->enchantment->slots[1].enchantCount, 1);

    // The refusals also fix the order of the checks. The next enchant would cost 10000 with 8000
    // left, yet a wrong element or a bad slot index is reported before the missing coins.
    EXPECT_EQ(system.TryEnchant(sword.get(), ElementType::Wood, 1, backpack.get(), warehouse.get()).message,
              "木元素无法附魔暴击率属性");
    EXPECT_EQ(system.TryEnchant(sword.get(), ElementType::Metal, 0, backpack.get(), warehouse.get()).message,
              "钱币不足，需要10000钱币");
    EXPECT_EQ(system.TryEnchant(sword.get(), ElementType::Metal, 3, backpack.get(), warehouse.get()).message,
              "无效的槽位索引");
    EXPECT_EQ(system
                  .TryEnchant(Make("FixSword", 1, BlueprintQuality::Epic).get(), ElementType::Metal, 0, backpack.get(),
                              warehouse.get())
                  .message,
              "只有传说及以上品质装备才能附魔");
    // Attack and Crit take Metal, MaxHealth takes Wood, and no slot here takes Water.
    EXPECT_EQ(system.GetAvailableSlotsForElement(sword.get(), ElementType::Metal), (std::vector<int>{0, 1}));
    EXPECT_EQ(system.GetAvailableSlotsForElement(sword.get(), ElementType::Wood), std::vector<int>{2});
    EXPECT_FALSE(system.CanEnchantWithElement(sword.get(), ElementType::Water));
}

// Two limits apply at once: six enchants per slot and twelve per item. Slot 0 refuses the seventh
// although the coins and the stones would cover it.
TEST_F(EnchantSystemTest, SlotsAndItemsStopAtTheirLimits)
{
    ItemPtr sword = Legendary({EnchantPropertyType::Attack, EnchantPropertyType::Crit, EnchantPropertyType::ArmorPen});
    auto rich = Holding({{"钱币", 30000000}, {"金元素石", 99}});
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(system.TryEnchant(sword.get(), ElementType::Metal, 0, rich.get(), nullptr).success);
    EXPECT_FALSE(system.TryEnchant(sword.get(), ElementType::Metal, 0, rich.get(), nullptr).success);
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(system.TryEnchant(sword.get(), ElementType::Metal, 1, rich.get(), nullptr).success);
    EXPECT_EQ(sword->enchantment->totalEnchantCount, 12);
    // The price starts at 5000 and doubles with each enchant on the item, whichever slot gets it:
    // 5000 * (2^12 - 1) = 20475000 for all twelve.
    EXPECT_EQ(system.GetTotalMoney(rich.get(), nullptr), 30000000 - 20475000);
    const int coinsLeft = system.GetTotalMoney(rich.get(), nullptr);
    // Slot 2 is still empty, but the item already has its twelve. A refusal leaves the coins as
    // they were.
    EXPECT_FALSE(system.TryEnchant(sword.get(), ElementType::Metal, 2, rich.get(), nullptr).success);
    EXPECT_EQ(system.GetTotalMoney(rich.get(), nullptr), coinsLeft);
    EXPECT_FLOAT_EQ(sword->enchantment->slots[0].totalValue, 6);
}

TEST_F(EnchantSystemTest, AReforgeClearsThePointsKeepsThePropertiesAndMovesTheSeed)
{
    ItemPtr sword = Legendary({EnchantPropertyType::Regen, EnchantPropertyType::Attack, EnchantPropertyType::Burn});
    auto silver = Holding({{"银币", 60}});
    // With no enchants there is nothing to clear, so the reforge is refused before any silver is
    // taken.
    EXPECT_EQ(system.TryReforge(sword.get(), silver.get(), nullptr, 50).message, "装备还没有附魔，无需重铸");
    EXPECT_EQ(system.GetTotalSilverCoins(silver.get(), nullptr), 60);

    // The slot and the total are set together because they must agree; 6 enchants of Regen at 0.5
    // each make 3.
    sword->enchantment->slots[0] = {EnchantPropertyType::Regen, 6, 3};
    sword->enchantment->totalEnchantCount = 6;
    const int seed = sword->itemSeed;
    const EnchantResult result = system.TryReforge(sword.get(), silver.get(), nullptr, 50);
    ASSERT_TRUE(result.success);
    EXPECT_EQ(result.message, "重铸成功！附魔槽位已清空");
    // Slot choice draws from the seed, so moving it by one keeps a reforged item from repeating
    // the same sequence of draws by design.
    EXPECT_EQ(sword->itemSeed, seed + 1);
    EXPECT_EQ(sword->enchantment->totalEnchantCount, 0);
    EXPECT_EQ(sword->enchantment->slots[0].propertyType, EnchantPropertyType::Regen);
    EXPECT_EQ(sword->enchantment->slots[0].enchantCount, 0);
    EXPECT_EQ(sword->enchantment->slots[0].totalValue, 0);
    EXPECT_EQ(system.GetTotalSilverCoins(silver.get(), nullptr), 10);

    // The total is put back to 1 so that the call gets past the check for existing enchants and
    // reaches the silver check, where 10 is less than 50.
    sword->enchantment->totalEnchantCount = 1;
    EXPECT_EQ(system.TryReforge(sword.get(), silver.get(), nullptr, 50).message, "银币不足，需要50银币");
}

TEST_F(EnchantSystemTest, TheSlotOfSeveralIsChosenByTheSeedTheElementAndTheEnchantsMade)
{
    ItemPtr sword = Legendary({EnchantPropertyType::Attack, EnchantPropertyType::Crit, EnchantPropertyType::MaxHealth});
    // A fixed seed makes the draw repeatable. ChooseSlot changes nothing on the item, so asking
    // twice gives the same answer.
    sword->itemSeed = 12345;
    // Worked out by hand from the subtractive generator: seed 12345 draws 0 of 2, seed 12345 ^ 1000 draws 1 of 2.
    EXPECT_EQ(EnchantSystem::ChooseSlot(sword.get(), ElementType::Metal), 0);
    EXPECT_EQ(EnchantSystem::ChooseSlot(sword.get(), ElementType::Metal), 0) << "the same state, the same slot";
    EXPECT_EQ(EnchantSystem::ChooseSlot(sword.get(), ElementType::Wood), 2) << "one candidate needs no draw";
    EXPECT_EQ(EnchantSystem::ChooseSlot(sword.get(), ElementType::Water), -1);

    // Exactly the price of one enchant and one stone. The total of 1 now enters the draw as 12345
    // ^ 1000, which picks the second of the two Metal candidates.
    auto backpack = Holding({{"钱币", 5000}, {"金元素石", 1}});
    ASSERT_TRUE(system.TryEnchant(sword.get(), ElementType::Metal, 0, backpack.get(), nullptr).success);
    EXPECT_EQ(EnchantSystem::ChooseSlot(sword.get(), ElementType::Metal), 1);

    // Filling slot 1 by hand leaves slot 0 as the only Metal candidate, so the result no longer
    // depends on the seed.
    sword->enchantment->slots[1].enchantCount = EnchantSlot::MaxEnchants;
    EXPECT_EQ(EnchantSystem::ChooseSlot(sword.get(), ElementType::Metal), 0) << "a full slot is no candidate";
    EXPECT_EQ(EnchantSystem::ChooseSlot(nullptr, ElementType::Metal), -1);
}

// The two purses are added up before anything is taken: 3000 + 1000 falls short of 5000, and both
// keep their coins. Taking from the backpack first and checking afterwards would lose the 3000.
TEST_F(EnchantSystemTest, NothingIsPaidWhenTheBackpackAndTheWarehouseFallShortTogether)
{
    auto backpack = Holding({{"钱币", 3000}});
    auto warehouse = Holding({{"钱币", 1000}});
    EXPECT_FALSE(system.ConsumeMoney(backpack.get(), warehouse.get(), 5000));
    EXPECT_EQ(system.GetTotalMoney(backpack.get(), warehouse.get()), 4000);
    EXPECT_TRUE(system.ConsumeMoney(nullptr, warehouse.get(), 400)) << "the warehouse alone pays without a backpack";
    EXPECT_EQ(system.GetTotalMoney(nullptr, warehouse.get()), 600);
    // A stone name without a definition fails even when none are needed.
    EXPECT_FALSE(system.HasEnoughStone(backpack.get(), warehouse.get(), "不存在的石头", 0));
}

TEST_F(EnchantSystemTest, DeepDropsGetOneEnchantAtFloorEightyAndOneMoreEveryTwentyFloors)
{
    struct Case {
        int floor, enchants;
    };
    // The count is (floor - 80) / 20 + 1 in whole numbers, with 12 as the ceiling. Floor 99 gives
    // 0 + 1 = 1, floor 299 gives 10 + 1 = 11, and floor 320 would give 13 but stops at 12.
    for (auto [floor, enchants] : {Case{79, 0}, {80, 1}, {99, 1}, {100, 2}, {299, 11}, {320, 12}, {900, 12}}) {
        ItemPtr sword = Legendary({EnchantPropertyType::Regen, EnchantPropertyType::Attack, EnchantPropertyType::Burn});
        system.ApplyEnemyEnchantment(sword.get(), floor, 42);
        EXPECT_EQ(sword->enchantment->totalEnchantCount, enchants) << floor;
        int counted = 0;
        // Whatever slots were drawn, three things must agree: the slot counts add up to the total,
        // no slot passes its limit, and a slot's value is its count times the value of one
        // enchant.
        for (const EnchantSlot& slot : sword->enchantment->slots) {
            counted += slot.enchantCount;
            EXPECT_LE(slot.enchantCount, EnchantSlot::MaxEnchants);
            EXPECT_FLOAT_EQ(slot.totalValue, static_cast<float>(slot.enchantCount) *
                                                 EnchantPropertyHelper::GetEnchantValue(slot.propertyType));
        }
        EXPECT_EQ(counted, enchants) << floor;
    }
    ItemPtr epic = Make("FixSword", 1, BlueprintQuality::Epic);
    system.ApplyEnemyEnchantment(epic.get(), 200, 42);
    EXPECT_FALSE(epic->enchantment) << "below legendary nothing is enchanted";
}

TEST_F(EnchantSystemTest, ElementsOwnFourPropertiesEach)
{
    // An element outside the enum gets fallback names and an empty property list instead of an
    // error.
    EXPECT_EQ(ElementPropertyMapping::GetElementName(static_cast<ElementType>(7)), "未知");
    EXPECT_EQ(ElementPropertyMapping::GetElementStoneName(static_cast<ElementType>(7)), "元素石");
    EXPECT_TRUE(ElementPropertyMapping::GetPropertiesForElement(static_cast<ElementType>(7)).empty());
    // No property is shared, so a property alone tells which element can raise it.
    for (EnchantPropertyType property : ElementPropertyMapping::GetAllProperties())
        EXPECT_EQ(ElementPropertyMapping::GetElementsForProperty(property).size(), 1u);
    EXPECT_EQ(ElementPropertyMapping::GetElementsForProperty(EnchantPropertyType::Shield),
              std::vector{ElementType::Earth});
}

} // namespace
} // namespace ringpath::game
