/*
 * Checks the static helper that counts and spends materials, first with no hero or warehouse
 * present and then with a hero in the scene whose backpack pays. Both tests go from counting to
 * asking whether a cost is covered to paying it, and a payment that cannot be met in full must
 * take nothing.
 */
#include "game/items/InventoryHelper.h"

#include "ItemFixture.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/items/Inventory.h"

namespace ringpath::game {
namespace {

class InventoryHelperTest : public ItemFixture {};

TEST_F(InventoryHelperTest, OutsideTheBaseWithoutAHeroNothingCountsAndOnlyFreeCostsPass)
{
    EXPECT_EQ(InventoryHelper::GetWarehouse(), nullptr);
    EXPECT_EQ(InventoryHelper::CountItem(Def("FixWood")), 0);
    EXPECT_TRUE(InventoryHelper::HasEnough(Def("FixWood"), 0));
    EXPECT_FALSE(InventoryHelper::HasEnough(Def("FixWood"), 1));
    // An absent cost list and a requirement without a definition both count as covered. The same
    // leniency applies to paying: ConsumeItem with a null definition succeeds.
    EXPECT_TRUE(InventoryHelper::HasAllMaterials(std::nullopt));
    EXPECT_TRUE(InventoryHelper::HasAllMaterials(std::vector<ItemRequirement>{{nullptr, 5}})) << "unknown: skipped";
    EXPECT_FALSE(InventoryHelper::HasAllMaterials(FormulaCostExtensions::ParseRequirements("1FixWood")));
    EXPECT_TRUE(InventoryHelper::ConsumeItem(Def("FixWood"), 0));
    EXPECT_TRUE(InventoryHelper::ConsumeItem(nullptr, 3));
    EXPECT_FALSE(InventoryHelper::ConsumeItem(Def("FixWood"), 1));
    EXPECT_FALSE(InventoryHelper::ConsumeAllMaterials(FormulaCostExtensions::ParseRequirements("2FixOre")));
}

TEST_F(InventoryHelperTest, TheScenesHeroCountsAndPaysFromItsBackpack)
{
    Spawn("{name: Bodies, BodyController: {}}");
    const Ref<PlayerController> player = Spawn("{name: Player, PlayerController: {}}")->Get<PlayerController>();
    ASSERT_TRUE(player->hero);
    const std::shared_ptr<Inventory> backpack = player->hero->backpack;
    EXPECT_EQ(InventoryHelper::GetBackpack(), backpack);
    // Pushed straight into the list, so the two qualities stay separate stacks of 4 and 3.
    backpack->items.push_back(Make("FixWood", 4));
    backpack->items.push_back(Make("FixWood", 3, BlueprintQuality::Rare));

    EXPECT_EQ(InventoryHelper::CountItem(Def("FixWood")), 7) << "every quality counts";
    EXPECT_TRUE(InventoryHelper::HasAllMaterials(FormulaCostExtensions::ParseRequirements("5FixWood")));
    // Checked one by one, 5 and 3 would each pass against 7. Added up, they need 8.
    EXPECT_FALSE(InventoryHelper::HasAllMaterials(FormulaCostExtensions::ParseRequirements("5FixWood+3FixWood")))
        << "one item named twice is counted in all";
    EXPECT_FALSE(InventoryHelper::ConsumeItem(Def("FixWood"), 8));
    EXPECT_EQ(backpack->CountItem(Def("FixWood")), 7) << "a short payment takes nothing";
    // The same item named twice is paid as 2 + 3 = 5, leaving 2 of the 7.
    EXPECT_TRUE(InventoryHelper::ConsumeAllMaterials(FormulaCostExtensions::ParseRequirements("2FixWood+3FixWood")));
    EXPECT_EQ(backpack->CountItem(Def("FixWood")), 2);
}

} // namespace
} // namespace ringpath::game
