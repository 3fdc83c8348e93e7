/*
 * Checks crafting costs from text to payment: a string such as "2FixWood+{30秒}" is parsed into
 * requirements, described again, compared with one or two inventories and then taken from them.
 * Weapon formulas add extra costs by quality before that. FuelSystem reads the parts the cost
 * parser skips, so its time tokens and fuel values are tested here as well. Paying must be all or
 * nothing, with the backpack used before the warehouse.
 */
#include "game/items/FormulaCostExtensions.h"

#include "ItemFixture.h"
#include "game/config/DataManager.h"
#include "game/items/FuelSystem.h"
#include "game/items/Inventory.h"

namespace ringpath::game {
namespace {

class FormulaCostExtensionsTest : public ItemFixture {
protected:
    // Parses and describes again, so a test can compare whole requirement lists as short strings.
    static std::string Parsed(std::string_view raw)
    {
        return FormulaCostExtensions::DescribeRequirements(FormulaCostExtensions::ParseRequirements(raw));
    }

    // The count goes to a stack of FixOre. Zero leaves the inventory empty and adds no empty
    // stack.
    std::shared_ptr<Inventory> With(int wood)
    {
        auto inventory = std::make_shared<Inventory>("背包", 8, 15);
        if (wood > 0)
            inventory->items.push_back(Make("FixOre", wood));
        return inventory;
    }
};

TEST_F(FormulaCostExtensionsTest, ParsesCountsNamesAndSkipsTimeTokens)
{
    struct Case {
        const char* raw;
        const char* described;
    };
    // Parts are split at + and trimmed, and blank ones are dropped. A count that is missing, zero
    // or too large to read becomes 1. A number without a name, a time token and an undefined item
    // add nothing, and an empty result is described as a dash. Repeated names stay separate
    // entries here.
    for (const Case& c :
         {Case{"2FixWood+{30秒}", "2FixWood"}, Case{"FixWood", "1FixWood"}, Case{"0FixWood", "1FixWood"},
          Case{"12", "-"}, Case{" 3FixWood ++ FixArrow+0FixOre ", "3FixWood+1FixArrow+1FixOre"},
          Case{"99999999999FixWood", "1FixWood"}, Case{"2FixWood+2FixWood", "2FixWood+2FixWood"}, Case{"", "-"},
          Case{"   ", "-"}, Case{"4FixNothing+1FixOre", "1FixOre"}})
        EXPECT_EQ(Parsed(c.raw), c.described) << c.raw;
    EXPECT_TRUE(WasLogged("未找到物品数据：FixNothing，请检查配置。"));
    // The time token ignored by the cost parser is what FuelSystem looks for in the same string;
    // without one the fuel needed is 0.
    EXPECT_EQ(FuelSystem::ParseFuelRequired("2FixWood+{30秒}"), 30);
    EXPECT_EQ(FuelSystem::ParseFuelRequired("2FixWood"), 0);
    EXPECT_EQ((ItemRequirement{nullptr, 3}).ToString(), "3未知物品");
}

// The row holds a base cost of 2FixOre followed by extras for rising qualities. Up to Fine only
// the base is due. Epic adds 2FixWood and 3FixOre, and the ore is merged with the base into
// 5FixOre; the first two extras, 1FixWood and 1FixArrow, stay out. Mythic adds 4FixArrow on top.
TEST_F(FormulaCostExtensionsTest, WeaponExtrasStartAboveTheDefaultQuality)
{
    AddContent("configData/ItemConfig.txt", "FixSword&&装备&LeftHand&0&&2&&10&1&2&1&0\n");
    AddContent("configData/WeaponFormulaConfig.txt",
               "FixSword&&铁砧&&1&2FixOre&1FixWood&1FixArrow&2FixWood&3FixOre&4FixArrow\n");
    DataManager::Init();
    const WeaponFormulaConfig* formula = DataManager::Find(DataManager::WeaponFormulaConfigData(), "FixSword");
    ASSERT_TRUE(formula);
    EXPECT_EQ(FormulaCostExtensions::CraftCostDesc(formula, BlueprintQuality::Normal), "2FixOre");
    EXPECT_EQ(FormulaCostExtensions::CraftCostDesc(formula, BlueprintQuality::Fine), "2FixOre");
    EXPECT_EQ(FormulaCostExtensions::CraftCostDesc(formula, BlueprintQuality::Epic), "5FixOre+2FixWood");
    EXPECT_EQ(FormulaCostExtensions::CraftCostDesc(formula, BlueprintQuality::Mythic), "5FixOre+2FixWood+4FixArrow");
    // A null formula is described like an empty cost.
    EXPECT_EQ(
        FormulaCostExtensions::CraftCostDesc(static_cast<const WeaponFormulaConfig*>(nullptr), BlueprintQuality::Epic),
        "-");
}

// Of 12 ore the backpack gives its 5 and the warehouse 7, leaving 3. When the backpack holds 20 it
// pays everything and the warehouse keeps its 10.
TEST_F(FormulaCostExtensionsTest, TheBackpackPaysFirstAndTheWarehouseTheRest)
{
    const auto cost = FormulaCostExtensions::ParseRequirements("12FixOre");
    auto backpack = With(5);
    auto warehouse = With(10);
    EXPECT_TRUE(FormulaCostExtensions::TryConsumeCombined(cost, backpack.get(), warehouse.get()));
    EXPECT_EQ(backpack->CountItem(Def("FixOre")), 0);
    EXPECT_EQ(warehouse->CountItem(Def("FixOre")), 3);

    backpack = With(20);
    warehouse = With(10);
    EXPECT_TRUE(FormulaCostExtensions::TryConsumeCombined(cost, backpack.get(), warehouse.get()));
    EXPECT_EQ(backpack->CountItem(Def("FixOre")), 8);
    EXPECT_EQ(warehouse->CountItem(Def("FixOre")), 10);

    EXPECT_FALSE(FormulaCostExtensions::CanAffordCombined(cost, nullptr, warehouse.get()));
    // No cost at all and an empty cost differ: nullopt cannot be afforded, while an empty list is
    // free.
    EXPECT_FALSE(FormulaCostExtensions::CanAfford(std::nullopt, backpack.get()));
    EXPECT_TRUE(FormulaCostExtensions::CanAfford(std::vector<ItemRequirement>{}, backpack.get()));
}

// The cost is 7 in total, although 4 ore would pass a check of either entry by itself. Entries for
// the same item must be added up before comparing; 4 + 2 = 6 is short, and neither inventory may
// lose anything.
TEST_F(FormulaCostExtensionsTest, ACostThatNamesAnItemTwiceIsCheckedInAllAndTakesNothingWhenShort)
{
    const auto cost = FormulaCostExtensions::ParseRequirements("4FixOre+3FixOre");
    auto backpack = With(4);
    auto warehouse = With(2);
    EXPECT_FALSE(FormulaCostExtensions::CanAfford(cost, backpack.get()));
    EXPECT_FALSE(FormulaCostExtensions::TryConsume(cost, backpack.get()));
    EXPECT_FALSE(FormulaCostExtensions::TryConsumeCombined(cost, backpack.get(), warehouse.get()));
    EXPECT_EQ(backpack->CountItem(Def("FixOre")), 4);
    EXPECT_EQ(warehouse->CountItem(Def("FixOre")), 2);

    // One more ore makes 4 + 3 = 7, exactly the cost, and both end up empty.
    warehouse = With(3);
    EXPECT_TRUE(FormulaCostExtensions::TryConsumeCombined(cost, backpack.get(), warehouse.get()));
    EXPECT_EQ(backpack->CountItem(Def("FixOre")) + warehouse->CountItem(Def("FixOre")), 0);
}

TEST_F(FormulaCostExtensionsTest, FuelValuesComeFromTheModifiersOfFuelItemsOnly)
{
    // Only the number right after the colon counts. The bonus in brackets is ignored, so even an
    // Epic FixLog is worth 12, and a value starting with + reads as 0.
    EXPECT_EQ(FuelSystem::ParseFuelValueFromModifiers("Attack:1,FuelValue:12(+2)"), 12);
    EXPECT_EQ(FuelSystem::ParseFuelValueFromModifiers(""), 0);
    EXPECT_EQ(FuelSystem::ParseFuelValueFromModifiers("FuelValue:+3"), 0);
    EXPECT_EQ(FuelSystem::CalculateFuelUnitsNeeded(11), 3);
    EXPECT_EQ(FuelSystem::CalculateFuelUnitsNeeded(0), 0);
    // Both rows carry a FuelValue, but only FixLog has the 燃料 tag.
    AddContent("configData/ItemConfig.txt", "FixWood&&资源&&0&FuelValue:9&1&&0&0&0&1&0\n"
                                            "FixLog&&资源&&0&FuelValue:12(+2)&1&燃料&0&0&0&1&0\n");
    DataManager::Init();
    EXPECT_TRUE(FuelSystem::IsFuel(Def("FixLog")));
    EXPECT_EQ(FuelSystem::GetFuelValue(Make("FixLog", 1, BlueprintQuality::Epic).get()), 12);
    EXPECT_FALSE(FuelSystem::IsFuel(Def("FixWood")));
    EXPECT_EQ(FuelSystem::GetFuelValue(Def("FixWood")), 0) << "a row without the fuel tag burns nothing";
}

} // namespace
} // namespace ringpath::game
