/*
 * Runs the merchant's real screen against a hero's backpack and equipment and checks prices, stock
 * and coins after each deal. A typical test replaces the stock through Offer, gives the hero
 * coins, clicks an offer or an owned item, then deals through a button or through TryBuy and
 * TrySell. The click has to come first, since those calls take an amount but no item. Two tests
 * stand apart: one visits a merchant twice with the stock the screen made for it, the other feeds
 * queued rolls to the static quality draw.
 */
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/exploration/blocks/MysteriousMerchant.h"
#include "game/exploration/screens/MysteriousMerchantCanvas.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFixture.h"

#include <set>

namespace ringpath::game {
namespace {

/// The merchant's real screen over the scene's hero, with goods of our own: a sword worth 100 and arrows.
class ShopTest : public ItemFixture {
protected:
    void SetUp() override
    {
        // The two sabres differ in the gem tag alone, so a gap between their sale prices comes
        // from the tag.
        Define("装备", "FixSabre", "maxStack: 1, maxDurability: 10, equipSlot: LeftHand, basePrice: 100");
        Define("装备", "FixGemSabre",
               "maxStack: 1, maxDurability: 10, equipSlot: LeftHand, basePrice: 100, "
               "itemTags: [宝石]");
        Define("装备", "FixDart", "stackable: true, maxStack: 50, equipSlot: Ammo, basePrice: 10");
        // The base price of 0 is for checking the least a sale can pay.
        Define("资源", "FixStick", "stackable: true, maxStack: 10, basePrice: 0");
        ItemFixture::SetUp();
        Spawn("{name: Bodies, BodyController: {}}");
        hero = Spawn("{name: Player, PlayerController: {}}")->Get<PlayerController>()->hero;
        hero->backpack->Clear();
        MysteriousMerchantCanvas::GetSingleton(nullptr);
        Step(2);
        shop = BaseCanvas::Loaded<MysteriousMerchantCanvas>();
        shop->Open(CanvasType::FullPanel, false);
        // No merchant is passed; tests that need a known stock put their own in with Offer.
        shop->Show(nullptr);
    }

    /// The stock replaced by these offers.
    void Offer(std::vector<ShopItemInfo> offers)
    {
        *shop->ShopItems() = std::move(offers);
        // The list was just overwritten through its pointer, so the rows must be rebuilt before an
        // index is clicked.
        shop->RefreshShopList();
    }
    void Coins(int amount) { hero->backpack->AddItem(Make("钱币", amount)); }
    int CoinsHeld() const { return hero->backpack->CountItem(Def("钱币")); }
    int Held(std::string_view name) const { return hero->backpack->CountItem(Def(name)); }
    /// Full at its current stacks.
    void FillBackpack() { hero->backpack->SetSlotCount(hero->backpack->UsedSlots()); }
    std::string Text(const OptionalRef<Label>& label) const { return label->GetText(); }

    Ref<Hero> hero;
    Ref<MysteriousMerchantCanvas> shop;
};

TEST_F(ShopTest, TheQualityRaisesTheUnitPriceAndBuyAllTakesWhatTheCoinsAllow)
{
    // 100 is the unit price before quality, 3 the stock and the last field the full mark.
    Offer({{Def("FixSabre"), 100, 1, 3, BlueprintQuality::Epic, false}});
    // 1234 coins pay for two swords at 500 each out of a stock of three: 1000 is spent, and 234
    // coins and one sword in stock are left.
    Coins(1234);
    shop->OnShopItemClicked(0);
    EXPECT_EQ(Text(shop->detailPrice), "500 钱币") << "Epic is worth five times Normal";
    EXPECT_EQ(Text(shop->actionAllButtonText), "全部购买(1000)");
    EXPECT_EQ(Text(shop->durabilityText), "8/10") << "an offer without the full mark shows four fifths";

    shop->OnActionAllButtonClicked();
    EXPECT_EQ(Held("FixSabre"), 2);
    EXPECT_EQ(CoinsHeld(), 234);
    EXPECT_EQ((*shop->ShopItems())[0].stock, 1);
    for (const auto& item : hero->backpack->items)
        if (item->data == Def("FixSabre")) {
            EXPECT_EQ(item->quality, BlueprintQuality::Epic);
            EXPECT_FLOAT_EQ(item->currentDurability, 10) << "bought goods arrive whole";
        }
}

TEST_F(ShopTest, APurchaseTheBackpackCannotHoldIsRefusedAndCostsNothing)
{
    Offer({{Def("FixSabre"), 100, 1, 3, BlueprintQuality::Normal, false}});
    Coins(1000);
    // The coins hold one slot, so one stays free, and a sabre stacks to 1, so each sword needs a
    // slot of its own.
    hero->backpack->SetSlotCount(2);
    shop->OnShopItemClicked(0);
    EXPECT_TRUE(shop->actionButton->IsInteractable()) << "one sword fits the one free slot";
    EXPECT_FALSE(shop->actionAllButton->IsInteractable()) << "three swords do not";
    // Calls the purchase directly, past the disabled button, so TryBuy has to refuse by itself.
    // Three swords cost 300 of the 1000 coins, which leaves room as the obstacle.
    shop->TryBuy(3);
    EXPECT_TRUE(WasLogged("背包已满"));
    EXPECT_EQ(Held("FixSabre"), 0);
    EXPECT_EQ(CoinsHeld(), 1000);
    EXPECT_EQ((*shop->ShopItems())[0].stock, 3);

    shop->TryBuy(1);
    EXPECT_EQ(Held("FixSabre"), 1) << "one sword takes the free slot";
    shop->TryBuy(1);
    EXPECT_EQ(Held("FixSabre"), 1) << "and then the backpack is full";
    EXPECT_EQ(CoinsHeld(), 900);
}

TEST_F(ShopTest, TheClickedOfferIsTheOneShownAndBoughtWhenAnItemIsOfferedTwice)
{
    Offer({{Def("FixSabre"), 100, 1, 1, BlueprintQuality::Normal, false},
           {Def("FixSabre"), 100, 1, 1, BlueprintQuality::Rare, true}});
    Coins(1000);
    // Both offers share one item definition, so finding the offer by its item would give the first
    // one. Rare is worth four times Normal, so the price tells them apart: 400, with 600 of the
    // 1000 coins left.
    shop->OnShopItemClicked(1);
    EXPECT_EQ(Text(shop->detailPrice), "400 钱币");
    EXPECT_EQ(Text(shop->durabilityText), "10/10");
    shop->OnActionButtonClicked();
    ASSERT_EQ(Held("FixSabre"), 1);
    EXPECT_EQ(CoinsHeld(), 600);
    EXPECT_EQ((*shop->ShopItems())[0].stock, 1) << "the first offer is untouched";
    EXPECT_EQ((*shop->ShopItems())[1].stock, 0);
    EXPECT_FALSE(shop->detailPanel->IsActiveSelf()) << "a sold-out offer closes the detail";
}

TEST_F(ShopTest, SalesPayThreeFifthsOfTheWorthByQualityAndWear)
{
    struct Case {
        const char* name;
        BlueprintQuality quality;
        float durability;
        int price;
    };
    // A whole Epic sabre pays 100 × 5 × 0.6 = 300, and half the durability halves that. The gem
    // one gets no quality factor, so it lands just above 60 and rounds up to 61. The stick is
    // worth 0 and has no durability, yet pays one coin.
    for (const Case& sale : {Case{"FixSabre", BlueprintQuality::Epic, 10, 300},
                             {"FixSabre", BlueprintQuality::Epic, 5, 150},
                             // 100 × 0.6 lies just above 60 in single precision.
                             {"FixGemSabre", BlueprintQuality::Epic, 10, 61},
                             {"FixStick", BlueprintQuality::Normal, 0, 1}}) {
        const auto item = Make(sale.name, 1, sale.quality);
        item->currentDurability = sale.durability;
        EXPECT_EQ(shop->CalculateSellPrice(item.get()), sale.price) << sale.name << " at " << sale.durability;
    }
}

TEST_F(ShopTest, SellingPartOfAnEquippedStackLeavesTheRestInItsSlot)
{
    // Each dart pays 10 × 0.6 = 6 coins.
    const auto darts = Make("FixDart", 10);
    ASSERT_TRUE(hero->equipment->EquipItem(HeroSlotType::Ammo, darts));
    shop->SwitchTab(2);
    shop->OnPlayerItemClicked(darts);
    shop->TrySell(1);
    // The sale lowers the quantity of the equipped object itself, so the same pointer is still
    // found in its slot.
    EXPECT_EQ(darts->quantity, 9);
    EXPECT_EQ(hero->equipment->GetSlotByItem(darts.get()), HeroSlotType::Ammo);
    EXPECT_EQ(CoinsHeld(), 6);

    shop->OnPlayerItemClicked(darts);
    // The nine darts left pay 54, which with the first 6 makes 60.
    shop->OnActionAllButtonClicked();
    EXPECT_EQ(hero->equipment->GetSlotByItem(darts.get()), HeroSlotType::None) << "the whole stack empties the slot";
    EXPECT_EQ(CoinsHeld(), 6 * 10);
}

TEST_F(ShopTest, ASaleWhoseCoinsFindNoRoomIsRefusedBeforeAnythingLeaves)
{
    const auto sticks = Make("FixStick", 5);
    hero->backpack->AddItem(sticks);
    // The five sticks share one stack, so the backpack is now a single used slot. Selling two
    // leaves that stack in place, and the coins would need a second slot.
    FillBackpack();
    shop->OnPlayerItemClicked(sticks);
    shop->TrySell(2);
    EXPECT_TRUE(WasLogged("背包已满，请先卖掉整组物品或清理背包"));
    EXPECT_EQ(sticks->quantity, 5);
    EXPECT_EQ(CoinsHeld(), 0);

    shop->OnPlayerItemClicked(sticks);
    shop->TrySell(5);
    EXPECT_EQ(Held("FixStick"), 0) << "the whole stack frees its own slot for the coins";
    EXPECT_EQ(CoinsHeld(), 5);
}

TEST_F(ShopTest, AMerchantKeepsTheStockOfItsFirstVisit)
{
    const Ref<MysteriousMerchant> merchant = Node::Create("流浪狼商人")->Add<MysteriousMerchant>();
    // Plenty of coins, so that the price of the first offer does not stop the purchase below.
    Coins(100000);
    shop->Show(merchant);
    // Holds the shared list itself, so the comparison after the second visit is one of pointers:
    // an equal but newly made list would fail it.
    const std::shared_ptr<ShopItemList> stock = shop->ShopItems();
    ASSERT_FALSE(stock->empty());
    EXPECT_EQ(Text(shop->titleText), "流浪狼商人");

    // Being sets, they count a stone offered twice as one, which would fail the check for two.
    std::set<std::string> supplies, stones;
    for (const ShopItemInfo& offer : *stock) {
        const std::string& name = offer.itemData->itemName;
        if (name == "绷带" || name == "草药" || name == "魔力草药")
            supplies.insert(name);
        if (name.ends_with("元素石")) {
            stones.insert(name);
            EXPECT_EQ(offer.price, 1500);
        }
    }
    EXPECT_GE(supplies.size(), 1u);
    EXPECT_EQ(stones.size(), 2u) << "two different element stones";

    shop->OnShopItemClicked(0);
    // Copied as a number, since the purchase changes the count in the very list that stock points
    // to.
    const int before = (*stock)[0].stock;
    shop->OnActionButtonClicked();
    shop->Close(false);
    shop->Show(merchant);
    EXPECT_EQ(shop->ShopItems(), stock) << "the same offers on a later visit";
    EXPECT_EQ((*shop->ShopItems())[0].stock, before - 1);
}

TEST_F(ShopTest, TheMerchantsQualityRisesByWeightedStepsUpToTheCap)
{
    // Away from the base the bench counts as level 1, which caps the draw two steps above Normal.
    struct Case {
        float roll;
        BlueprintQuality quality;
    };
    // The steps up from Normal are Excellent and Fine. A roll past the weights, such as 0.95,
    // falls back to Normal and not to the cap.
    for (const Case& draw : {Case{0.2f, BlueprintQuality::Normal},
                             {0.5f, BlueprintQuality::Excellent},
                             {0.8f, BlueprintQuality::Fine},
                             {0.95f, BlueprintQuality::Normal}}) {
        Rng::QueueValues({draw.roll});
        EXPECT_EQ(MysteriousMerchantCanvas::GetMerchantQuality(BlueprintQuality::Normal), draw.quality) << draw.roll;
    }
    EXPECT_EQ(MysteriousMerchantCanvas::GetMerchantQuality(BlueprintQuality::Rare), BlueprintQuality::Rare)
        << "at or above the cap nothing is drawn";
}

} // namespace
} // namespace ringpath::game
