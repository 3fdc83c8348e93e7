/*
 * Checks the costs read from formula rows: how a building's materials are parsed and kept, whether
 * a backpack can pay them, and which extra materials a weapon needs at each quality. The fixture
 * loads the rows and then the items, because the backpack is filled with real item data.
 */
#include "game/base/unlock/FormulaConfigEx.h"

#include "game/config/ConfigRecords.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class FormulaConfigExTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        std::string rows = "篝火&篝火&&3木材+2石头&\n"
                           "熔炉&熔炉&&1石头+1无此物&\n";
        // Adds 39 rows, each costing as much wood as its level, so `篝火_4` costs 4. So many first
        // readings would make a growing list move its elements and expose a reference that does
        // not stay put.
        for (int level = 2; level <= 40; ++level)
            rows += fmt::format("篝火_{0}&篝火&&{0}木材&\n", level);
        AddContent("configData/BuildFormulaConfig.txt", rows);
        AddContent("configData/WeaponFormulaConfig.txt", "石斧&石斧&装备台&&1&2木材&1石头&2石头&3石头&4石头&5石头\n");
        DataManager::Init();
        PrefabManager::LoadPrefabs();
    }

    static const BuildFormulaConfig* Row(std::string_view id)
    {
        return DataManager::Find(DataManager::BuildFormulaConfigData(), id);
    }
};

TEST_F(FormulaConfigExTest, ABuildingsCostIsReadOnceAndStaysWhereItWasHandedOut)
{
    // The reference is taken before the loop below and used after it. It must still show the
    // parsed `3木材+2石头`, and a second reading must return the same address, not an equal copy.
    const std::vector<RecipeIngredient>& first = BuildFormulaConfigEx::GetCosts(Row("篝火"));
    // The upgrade screen lists one row's cost while other rows are read for the first time.
    for (const auto& [id, row] : DataManager::BuildFormulaConfigData())
        BuildFormulaConfigEx::GetCosts(row.get());
    EXPECT_THAT(first, testing::ElementsAre(RecipeIngredient("木材", 3), RecipeIngredient("石头", 2)));
    EXPECT_EQ(&BuildFormulaConfigEx::GetCosts(Row("篝火")), &first);
    // A null row has no costs and gives an empty list.
    EXPECT_TRUE(BuildFormulaConfigEx::GetCosts(nullptr).empty());

    Inventory backpack("背包", 100, 10);
    backpack.AddItem(std::make_shared<ItemInstance>(PrefabManager::GetItemData("木材"), 3));
    backpack.AddItem(std::make_shared<ItemInstance>(PrefabManager::GetItemData("石头"), 2));
    EXPECT_TRUE(BuildFormulaConfigEx::CanAfford(Row("篝火"), &backpack));
    // Three pieces of wood are held and this row asks for four.
    EXPECT_FALSE(BuildFormulaConfigEx::CanAfford(Row("篝火_4"), &backpack));
    // The backpack has the one stone this row asks for, so the unknown material alone makes it
    // fail.
    EXPECT_FALSE(BuildFormulaConfigEx::CanAfford(Row("熔炉"), &backpack)) << "a material that no item is";
    EXPECT_FALSE(BuildFormulaConfigEx::CanAfford(Row("篝火"), nullptr));
}

TEST_F(FormulaConfigExTest, EachQualityAboveNormalUpToOutstandingHasItsOwnColumn)
{
    const WeaponFormulaConfig* axe = DataManager::Find(DataManager::WeaponFormulaConfigData(), "石斧");
    ASSERT_TRUE(axe);
    struct Case {
        BlueprintQuality quality;
        const char* extra;
    };
    // The row's last five fields, `1石头` to `5石头`, belong to the five qualities from `Excellent` to
    // `Outstanding` in that order. The qualities outside that range have no field and give an
    // empty text, as does a null row.
    for (const auto [quality, extra] : {Case{BlueprintQuality::Normal, ""},
                                        {BlueprintQuality::Excellent, "1石头"},
                                        {BlueprintQuality::Fine, "2石头"},
                                        {BlueprintQuality::Rare, "3石头"},
                                        {BlueprintQuality::Epic, "4石头"},
                                        {BlueprintQuality::Outstanding, "5石头"},
                                        {BlueprintQuality::Legendary, ""},
                                        {BlueprintQuality::Mythic, ""}})
        EXPECT_EQ(WeaponFormulaConfigEx::GetQualityMaterials(axe, quality), extra) << EnumName(quality);
    EXPECT_EQ(WeaponFormulaConfigEx::GetQualityMaterials(nullptr, BlueprintQuality::Rare), "");
}

} // namespace
} // namespace ringpath::game
