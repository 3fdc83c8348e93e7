/*
 * Checks the vending machine from its stock to its prices, with a spawned hero as the customer and
 * a clock that the tests move by hand. The stock is drawn from a seed taken from the clock, and
 * both seed and time go to Preferences, so the same offers come back until 600 seconds have
 * passed. Purchases take coins from backpack and warehouse, and sales pay half an item's worth.
 * Open() sets the machine that the other helpers and the tests use, so it has to run first.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "game/base/BuildController.h"
#include "game/base/screens/shop/VendingMachineCanvas.h"
#include "game/config/DataManager.h"
#include "game/exploration/MapUnlockSystem.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFixture.h"

#include <set>

namespace ringpath::game {
namespace {

/// The real vending machine over the scene's hero, on the real item definitions of its basic goods.
class VendingMachineTest : public ItemFixture {
protected:
    void SetUp() override
    {
        // These three cover the cases of a sale: a stackable ammunition of worth 1, a tagged gem
        // without durability, and a weapon that wears.
        Define("装备", "木箭", "stackable: true, maxStack: 99, equipSlot: Ammo, basePrice: 1");
        Define("装备", "FixGem", "maxStack: 1, maxDurability: 0, equipSlot: Ring, basePrice: 100, itemTags: [宝石]");
        Define("装备", "FixClub", "maxStack: 1, maxDurability: 10, equipSlot: LeftHand, basePrice: 100");
        ItemFixture::SetUp();
        Enter();
    }

    void Enter()
    {
        Spawn("{name: Bodies, BodyController: {}}");
        hero = Spawn("{name: Player, PlayerController: {}}")->Get<PlayerController>()->hero;
        // Whatever the hero starts with is thrown out, so the tests can compare exact counts of
        // coins and goods.
        hero->backpack->Clear();
    }

    /// Opens the machine and gives its stock as name:stock in order.
    std::vector<std::string> Open()
    {
        VendingMachineCanvas::OpenMachine();
        Step(2);
        machine = BaseCanvas::Loaded<VendingMachineCanvas>();
        std::vector<std::string> stock;
        // The stock number is part of the text, so two equal lists mean the same goods in the same
        // order with the same amounts left.
        for (const ShopItemInfo& offer : *machine->ShopItems())
            stock.push_back(fmt::format("{}:{}", offer.itemData->itemName, offer.stock));
        return stock;
    }
    // The result is an index into the current stock, as OnShopItemClicked takes it, or -1 if the
    // item is not on offer.
    int OfferOf(std::string_view name) const
    {
        const ShopItemList& offers = *machine->ShopItems();
        for (int i = 0; i < static_cast<int>(offers.size()); ++i)
            if (offers[static_cast<std::size_t>(i)].itemData->itemName == name)
                return i;
        return -1;
    }

    Ref<Hero> hero;
    Ref<VendingMachineCanvas> machine;
};

TEST_F(VendingMachineTest, TheStockIsDrawnFromTheClockAndKeptForTenMinutes)
{
    const std::vector<std::string> first = Open();
    const std::int64_t now = WallClock::UnixSeconds();
    // The remainder brings the 64-bit time into the range of an int: a time of 2147483650 would
    // give the seed 3.
    EXPECT_EQ(VendingMachineCanvas::RandomSeed(), static_cast<int>(now % 2147483647));
    EXPECT_EQ(Preferences::GetString(VendingMachineCanvas::RefreshTimeKey), ToText(now));
    EXPECT_EQ(Preferences::GetInt(VendingMachineCanvas::SeedKey), VendingMachineCanvas::RandomSeed());
    ASSERT_EQ(first.size(), 9u) << "the eight basic goods and a vegetable, with no map unlocked";
    EXPECT_EQ(first.front().substr(0, first.front().find(':')), "木材");
    EXPECT_EQ(machine->titleText->GetText(), "售货机");

    machine->Close(false);
    // At 599 seconds one second is left and the stock is unchanged. One more second makes 600,
    // which starts a new period with the full ten minutes.
    WallClock::Advance(599);
    EXPECT_EQ(Open(), first);
    EXPECT_EQ(machine->refreshTimerText->GetText(), "刷新: 00:01");
    machine->Close(false);
    WallClock::Advance(1);
    Open();
    EXPECT_EQ(VendingMachineCanvas::LastRefreshTimestamp(), now + 600);
    EXPECT_EQ(machine->refreshTimerText->GetText(), "刷新: 10:00");
}

TEST_F(VendingMachineTest, WhatWasBoughtStaysBoughtAfterARestartWithinThePeriod)
{
    hero->backpack->AddItem(Make("钱币", 100));
    const std::vector<std::string> first = Open();
    const int wood = OfferOf("木材");
    ASSERT_GE(wood, 0);
    const int before = (*machine->ShopItems())[static_cast<std::size_t>(wood)].stock;
    // The click chooses the offer and TryBuy then buys that many of it. Five pieces at 8 coins
    // cost 40, which leaves 60 of 100.
    machine->OnShopItemClicked(wood);
    machine->TryBuy(5);
    EXPECT_EQ(hero->backpack->CountItem(Def("木材")), 5);
    EXPECT_EQ(hero->backpack->CountItem(Def("钱币")), 60);

    Relaunch();
    Task loading = PrefabManager::LoadPrefabs();
    Step();
    Enter();
    // Only the wood entry may differ from the first list. Drawing again from the seed alone would
    // bring back the full stock, so the bought amount has to outlast the restart as well.
    std::vector<std::string> expected = first;
    expected[static_cast<std::size_t>(wood)] = fmt::format("木材:{}", before - 5);
    EXPECT_EQ(Open(), expected);
}

TEST_F(VendingMachineTest, NoItemIsOfferedTwiceWhenTheDropTablesNameABasicGood)
{
    // The first map's drop table lists wood, stone and grass, which are basic goods too.
    DataManager::Init();
    // The map system is created after the config is loaded and gets two frames, so its first map
    // is unlocked before the first draw.
    MapUnlockSystem::AutoCreate();
    Step(2);
    ASSERT_TRUE(MapUnlockSystem::Instance());
    int materials = 0;
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<std::string> stock = Open();
        std::set<std::string> names;
        for (const ShopItemInfo& offer : *machine->ShopItems())
            EXPECT_TRUE(names.insert(offer.itemData->itemName).second) << offer.itemData->itemName << " twice";
        // Nine goods come without any map, so whatever exceeds nine in a draw is owed to the
        // unlocked one.
        materials += static_cast<int>(stock.size()) - 9;
        machine->Close(false);
        // A full period has to pass, or the next Open would show the same stock again.
        WallClock::Advance(600);
    }
    EXPECT_GT(materials, 0) << "some draws bring goods of the unlocked map";
}

TEST_F(VendingMachineTest, OpeningTheMachineLeavesTheSharedChanceAlone)
{
    Rng::Seed(77);
    const int untouched = Rng::Range(0, 1'000'000);
    // The same seed gives the same first number. If opening the machine took even one number from
    // the shared generator, the value read afterwards would be a later one.
    Rng::Seed(77);
    Open();
    EXPECT_EQ(Rng::Range(0, 1'000'000), untouched);
}

TEST_F(VendingMachineTest, WithoutAnEquipmentBenchWeaponsComeNormalOrOneStepAbove)
{
    // A generator of its own with a fixed seed makes the count below repeatable.
    Random random(5);
    int excellent = 0;
    for (int i = 0; i < 1000; ++i) {
        const BlueprintQuality quality = VendingMachineCanvas::GetRandomQuality(random, BlueprintQuality::Normal);
        ASSERT_LE(quality, BlueprintQuality::Excellent);
        excellent += quality == BlueprintQuality::Excellent;
    }
    // 400 is 40 % of 1000 draws, and the margin accepts 340 to 460.
    EXPECT_NEAR(excellent, 400, 60) << "the one step allowed takes the 40 % left";
    // Rare is above the Excellent that the draws never pass, but the least quality asked for is
    // not lowered.
    EXPECT_EQ(VendingMachineCanvas::GetRandomQuality(random, BlueprintQuality::Rare), BlueprintQuality::Rare)
        << "a least at the cap stays";
}

TEST_F(VendingMachineTest, SalesPayHalfTheWorthAndPartOfAWornStackLeavesTheRest)
{
    Open();
    const auto club = Make("FixClub", 1, BlueprintQuality::Rare);
    // 5 of 10 durability halves the worth: 400 becomes 200, and half of that is paid.
    club->currentDurability = 5;
    EXPECT_EQ(machine->CalculateSellPrice(club.get()), 100) << "4 times 100, half worn, half paid";
    // The gem is Rare like the club but sells for half its base price of 100, so its quality adds
    // nothing. Its maximum durability of 0 does not bring the price down to zero either.
    EXPECT_EQ(machine->CalculateSellPrice(Make("FixGem", 1, BlueprintQuality::Rare).get()), 50);

    const auto arrows = Make("木箭", 50);
    ASSERT_TRUE(hero->equipment->TryEquip(arrows));
    machine->SwitchTab(2);
    machine->OnPlayerItemClicked(arrows);
    machine->TrySell(1);
    EXPECT_EQ(arrows->quantity, 49);
    // The same stack has to stay in the ammunition slot; selling one arrow must not unequip the
    // other 49.
    EXPECT_EQ(hero->equipment->GetEquippedItem(HeroSlotType::Ammo), arrows);
    EXPECT_EQ(hero->backpack->CountItem(Def("钱币")), 1) << "one arrow of worth 1 pays at least 1";
}

TEST_F(VendingMachineTest, APurchasePaysFromTheBackpackFirstThenTheWarehouse)
{
    const auto warehouse = std::make_shared<Inventory>("仓库", 1e9f, 20);
    // The warehouse is set in a context that reaches beyond this test, so the last line takes it
    // out again.
    GameContent::Context().warehouseStorage = warehouse;
    hero->backpack->AddItem(Make("钱币", 30));
    warehouse->AddItem(Make("钱币", 100));
    Open();
    machine->OnShopItemClicked(OfferOf("木材"));
    // Read before the purchase, so the final check can tell the first purchase from the refused
    // one.
    const int stock = (*machine->ShopItems())[static_cast<std::size_t>(OfferOf("木材"))].stock;
    machine->TryBuy(5);
    EXPECT_EQ(hero->backpack->CountItem(Def("钱币")), 0);
    EXPECT_EQ(warehouse->CountItem(Def("钱币")), 90)
        << "five of 8 cost 40: 30 from the backpack, 10 from the warehouse";
    EXPECT_EQ(hero->backpack->CountItem(Def("木材")), 5);

    // The offer is chosen again before the second purchase. The backpack is empty by now, so the
    // 90 coins in the warehouse are all there is against a price of 96.
    machine->OnShopItemClicked(OfferOf("木材"));
    machine->TryBuy(12);
    EXPECT_EQ(warehouse->CountItem(Def("钱币")), 90) << "96 coins for twelve are more than 90: nothing is taken";
    EXPECT_EQ(hero->backpack->CountItem(Def("木材")), 5);
    EXPECT_EQ((*machine->ShopItems())[static_cast<std::size_t>(OfferOf("木材"))].stock, stock - 5);
    GameContent::Context().warehouseStorage = nullptr;
}

} // namespace
} // namespace ringpath::game
