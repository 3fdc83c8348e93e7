#include "game/items/InventoryHelper.h"

#include "ItemFixture.h"

namespace ringpath::game {
namespace {

class InventoryHelperTest : public ItemFixture {};

TEST_F(InventoryHelperTest, OutsideTheBaseWithoutAHeroNothingCountsAndOnlyFreeCostsPass)
{
    EXPECT_EQ(InventoryHelper::GetWarehouse(), nullptr);
    EXPECT_EQ(InventoryHelper::CountItem(Def("FixWood")), 0);
    EXPECT_TRUE(InventoryHelper::HasEnough(Def("FixWood"), 0));
    EXPECT_FALSE(InventoryHelper::HasEnough(Def("FixWood"), 1));
    EXPECT_TRUE(InventoryHelper::HasAllMaterials(std::nullopt));
    EXPECT_TRUE(InventoryHelper::HasAllMaterials(std::vector<ItemRequirement>{{nullptr, 5}})) << "unknown: skipped";
    EXPECT_FALSE(InventoryHelper::HasAllMaterials(FormulaCostExtensions::ParseRequirements("1FixWood")));
    EXPECT_TRUE(InventoryHelper::ConsumeItem(Def("FixWood"), 0));
    EXPECT_TRUE(InventoryHelper::ConsumeItem(nullptr, 3));
    EXPECT_FALSE(InventoryHelper::ConsumeItem(Def("FixWood"), 1));
    EXPECT_FALSE(InventoryHelper::ConsumeAllMaterials(FormulaCostExtensions::ParseRequirements("2FixOre")));
}

} // namespace
} // namespace ringpath::game
