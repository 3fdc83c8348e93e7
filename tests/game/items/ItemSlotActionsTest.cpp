/*
 * Checks what an item sells for and what a sale does to the inventories involved. The price
 * functions give a price per unit from quality, wear and the place of sale; SellStack takes such a
 * price, removes the whole stack from its source and puts the coins into the backpack. Coins are
 * ordinary items there and need a slot or an existing stack, so a sale can be refused for lack of
 * room. Prices are passed as plain numbers in the sale tests, which keeps those independent of the
 * price rules.
 */
#include "game/items/screens/ItemSlotActions.h"

#include "HeroFixture.h"

namespace ringpath::game {
namespace {

using Sale = ItemSlotActions::SaleResult;

class ItemSlotActionsTest : public HeroFixture {
protected:
    void SetUp() override
    {
        // These come before the base SetUp, because that is where the definitions are loaded.
        Define("装备", "FixAxe", "maxStack: 1, maxDurability: 40, equipSlot: LeftHand, basePrice: 100");
        Define("装备", "FixGem", "maxStack: 1, itemTags: [宝石], basePrice: 100");
        Define("资源", "FixPebble", "stackable: true, maxStack: 10, basePrice: 0");
        HeroFixture::SetUp();
    }

    static std::shared_ptr<ItemInstance> Axe(float durability, BlueprintQuality quality = BlueprintQuality::Epic)
    {
        auto axe = Make("FixAxe", 1, quality);
        axe->currentDurability = durability;
        return axe;
    }

    int Coins() const { return hero->backpack->CountItem(Def("钱币")); }

    /// Fills the backpack's free slots with single logs.
    void FillBackpack()
    {
        while (hero->backpack->UsedSlots() < hero->backpack->maxSlots)
            Carry("FixLog", 1);
    }
};

TEST_F(ItemSlotActionsTest, PricesFollowQualityWearAndWhereTheItemLies)
{
    struct Case {
        std::shared_ptr<ItemInstance> item;
        int warehouse, box, backpack;
    };
    // A whole Epic axe with base price 100 brings 200 in the warehouse; a box pays 80 percent of
    // that, 160, and the backpack 90 percent, 180. Half the durability halves the price, 20 of 40
    // giving 100. A gem of the same base and quality brings only 40. Prices are per unit, so seven
    // loaves do not matter, and results are rounded: 2 * 0.8 = 1.6 becomes 2. Nothing falls below
    // 1, neither the broken axe nor the pebble with base price 0.
    const Case cases[] = {
        {Axe(40), 200, 160, 180},
        {Axe(20), 100, 80, 90},
        {Axe(0), 1, 1, 1},
        {Make("FixGem", 1, BlueprintQuality::Epic), 40, 32, 36},
        {Make("FixBread", 7), 2, 2, 2},
        {Make("FixPebble", 3), 1, 1, 1},
    };
    for (const Case& each : cases) {
        const std::string name = each.item->data->itemName;
        EXPECT_EQ(ItemSlotActions::CalculateWarehouseSellPrice(each.item.get()), each.warehouse) << name;
        EXPECT_EQ(ItemSlotActions::BoxUnitPrice(each.item.get()), each.box) << name;
        EXPECT_EQ(ItemSlotActions::BackpackUnitPrice(each.item.get()), each.backpack) << name;
    }
    EXPECT_EQ(ItemSlotActions::CalculateWarehouseSellPrice(nullptr), 0);

    const auto worn = Axe(20);
    // Measured against its own lowered maximum this axe would be whole and bring 200. Against the
    // definition's 40 it is half worn.
    worn->maxDurability = 20;
    EXPECT_EQ(ItemSlotActions::CalculateWarehouseSellPrice(worn.get()), 100) << "the definition's maximum counts";
    // The label shows the total, 7 * 2 = 14, although the argument is the price of one unit.
    EXPECT_EQ(ItemSlotActions::SellLabel(*Make("FixBread", 7), 2), "出售(14)");
    EXPECT_EQ(ItemSlotActions::SellLabel(*Make("FixBread", 1), 2), "出售(2)");
}

TEST_F(ItemSlotActionsTest, ASalePaysEveryUnitIntoTheBackpack)
{
    const auto box = std::make_shared<Inventory>("箱子", 100, 10);
    const auto bread = Make("FixBread", 5);
    box->items.push_back(bread);
    // Five loaves at 2 each pay 10 coins.
    EXPECT_EQ(ItemSlotActions::SellStack(bread, *box, *hero->backpack, 2, "TrySellFromBox"), Sale::Sold);
    EXPECT_TRUE(box->items.empty());
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(WasLogged("出售 FixBread x5，获得 10 钱币"));

    const auto own = Carry("FixBread", 3);
    // Source and target are the same inventory here, so the stack leaves and the coins arrive in
    // one container: 10 + 3 * 2 = 16.
    EXPECT_EQ(ItemSlotActions::SellStack(own, *hero->backpack, *hero->backpack, 2, "TrySellFromBackpack"), Sale::Sold);
    EXPECT_EQ(Coins(), 16);
    // The test still holds a pointer to the stack, but the backpack does not. The sale must notice
    // that before paying, or one stack could be sold twice.
    EXPECT_EQ(ItemSlotActions::SellStack(own, *hero->backpack, *hero->backpack, 2, "TrySellFromBackpack"), Sale::Failed)
        << "a stack that is gone pays nothing";
    EXPECT_EQ(Coins(), 16);
}

TEST_F(ItemSlotActionsTest, AFullBackpackRefusesTheSaleAndKeepsTheItem)
{
    // A sale from a box or the warehouse into a backpack without room or a coin stack keeps everything.
    FillBackpack();
    for (const char* tag : {"TrySellFromBox", "TrySellFromWarehouse"}) {
        const auto box = std::make_shared<Inventory>("仓库", 100, 10);
        const auto axe = Axe(40);
        box->items.push_back(axe);
        // Refused is a result of its own, apart from Failed: the stack exists but the coins have
        // no place. The box must end up holding the same object, not a copy.
        EXPECT_EQ(ItemSlotActions::SellStack(axe, *box, *hero->backpack, 200, tag), Sale::Refused) << tag;
        ASSERT_EQ(box->items.size(), 1u) << tag;
        EXPECT_EQ(box->items[0], axe);
        EXPECT_EQ(Coins(), 0);
    }
    EXPECT_TRUE(WasLogged("ShowMsg: 背包已满"));

    // Selling from the full backpack frees the slot that takes the coins.
    const auto log = hero->backpack->items.back();
    // This works only if the item leaves before room for the coins is judged. The last slot holds
    // one log, so the price of 1 gives one coin.
    EXPECT_EQ(ItemSlotActions::SellStack(log, *hero->backpack, *hero->backpack, 1, "TrySellFromBackpack"), Sale::Sold);
    EXPECT_EQ(Coins(), 1);

    // With a coin stack in it, a full backpack still takes the proceeds.
    const auto box = std::make_shared<Inventory>("箱子", 100, 10);
    const auto axe = Axe(40);
    box->items.push_back(axe);
    // The coin stack has no upper limit, so it grows from 1 to 161 without a new slot and the slot
    // count stays at the maximum.
    EXPECT_EQ(ItemSlotActions::SellStack(axe, *box, *hero->backpack, 160, "TrySellFromBox"), Sale::Sold);
    EXPECT_EQ(Coins(), 161);
    EXPECT_EQ(hero->backpack->UsedSlots(), hero->backpack->maxSlots);
}

} // namespace
} // namespace ringpath::game
