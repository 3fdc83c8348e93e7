/*
 * Tests the two ways of mending equipment on the repair screen. A repair costs coins and refills
 * the current durability but lowers the maximum a little, while a restore costs silver and brings
 * the maximum back. The first tests call TryRepair and TryRestore directly with an item and the
 * inventory it lies in. The others go through the screen: Show, taps that fill the pending list,
 * then a button that works through it. The last one checks that an evacuation point reuses the
 * same screen.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/base/screens/repair/RepairBenchCanvas.h"
#include "game/exploration/camp/screens/EvacPointCanvas.h"
#include "game/items/HeroFixture.h"
#include "game/items/Inventory.h"

namespace ringpath::game {
namespace {

/// The real repair screen over a hero whose body has 10 attack, with a sword worth 10 coins.
class RepairBenchTest : public HeroFixture {
protected:
    void SetUp() override
    {
        // Without a price in the definition a repair costs only 1, so the costs expected in the
        // tests depend on this basePrice. The maxDurability of 100 is what a restore brings a worn
        // mace back to.
        Define("装备", "FixMace", "maxStack: 1, maxDurability: 100, equipSlot: RightHand, basePrice: 10");
        Define("装备", "FixTwig", "maxStack: 1, maxDurability: 9, equipSlot: Gloves, basePrice: 10");
        HeroFixture::SetUp();
        hero->backpack->Clear();
        RepairBenchCanvas::OpenAs(CanvasType::FullPanel);
        Step(2);
        bench = BaseCanvas::Loaded<RepairBenchCanvas>();
        ASSERT_TRUE(bench);
    }

    std::shared_ptr<ItemInstance> Worn(std::string_view name, BlueprintQuality quality, float current, float maximum)
    {
        auto item = Make(name, 1, quality);
        // Sets both figures after Make, so the item can start damaged, with a worn maximum, or
        // both.
        item->currentDurability = current;
        item->maxDurability = maximum;
        return item;
    }
    void Hold(std::string_view currency, int amount) { hero->backpack->AddItem(Make(currency, amount)); }
    int Held(std::string_view currency) const { return hero->backpack->CountItem(Def(currency)); }

    Ref<RepairBenchCanvas> bench;
};

TEST_F(RepairBenchTest, ARepairFillsTheItemAndWearsItsMaximumLessForBetterQualities)
{
    struct Case {
        BlueprintQuality quality;
        float current, maximum;
        int cost;
        float mended;
    };
    // Legendary loses half a point of its maximum where Normal loses 5, but Mythic wears like
    // Normal, so the wear does not simply shrink with rank. In the last row 5% off 10.2 would give
    // 9.69; the expected 10 shows that a repair does not push the maximum below 10.
    for (const Case& c : {Case{BlueprintQuality::Normal, 40, 100, 3, 95},
                          {BlueprintQuality::Legendary, 40, 100, 21, 99.5f},
                          {BlueprintQuality::Mythic, 40, 100, 24, 95},
                          {BlueprintQuality::Normal, 5, 10.2f, 3, 10}}) {
        Hold("钱币", 100);
        const auto mace = Worn("FixMace", c.quality, c.current, c.maximum);
        hero->backpack->AddItem(mace);
        EXPECT_EQ(RepairBenchCanvas::CalculateRepairCost(mace.get()), c.cost) << static_cast<int>(c.quality);
        ASSERT_TRUE(bench->TryRepair({.item = mace, .sourceInventory = hero->backpack}));
        EXPECT_FLOAT_EQ(mace->maxDurability, c.mended) << static_cast<int>(c.quality);
        // The item is filled to the new, lowered maximum and not to the one it had before.
        EXPECT_FLOAT_EQ(mace->currentDurability, c.mended);
        EXPECT_EQ(Held("钱币"), 100 - c.cost);
        // Removes the mace and the leftover coins, so that the next row starts again from exactly
        // 100.
        hero->backpack->Clear();
    }
    EXPECT_FALSE(RepairBenchCanvas::CanRepair(Worn("FixTwig", BlueprintQuality::Normal, 1, 9).get()))
        << "below 10 nothing is mended";
}

TEST_F(RepairBenchTest, ARestoreBringsTheMaximumBackForSilverCoins)
{
    Hold("银币", 45);
    const auto mace = Worn("FixMace", BlueprintQuality::Excellent, 50, 80);
    hero->backpack->AddItem(mace);
    EXPECT_EQ(RepairBenchCanvas::CalculateRestoreCost(mace.get()), 40);
    // The maximum gains the 20 points it had lost and the current durability rises by the same 20,
    // from 50 to 70, so a restore does not fill the item. For this Excellent mace the 20 points
    // cost 40 silver; the Normal one in the next test pays 20.
    ASSERT_TRUE(bench->TryRestore({.item = mace, .sourceInventory = hero->backpack}));
    EXPECT_FLOAT_EQ(mace->maxDurability, 100);
    EXPECT_FLOAT_EQ(mace->currentDurability, 70);
    EXPECT_EQ(Held("银币"), 5);
    EXPECT_FALSE(bench->TryRestore({.item = mace})) << "nothing left to restore";
    EXPECT_EQ(Held("银币"), 5);
}

TEST_F(RepairBenchTest, PickingTogglesAndTheSelectionIsMendedOnlyInWhatItNeeds)
{
    Hold("钱币", 10);
    // Undamaged but worn down: restorable, not repairable.
    const auto mace = Worn("FixMace", BlueprintQuality::Normal, 80, 80);
    hero->backpack->AddItem(mace);
    bench->Show();
    // Two taps on the same item leave the list empty and the third puts it back.
    bench->OnBackpackItemClicked(mace);
    bench->OnBackpackItemClicked(mace);
    EXPECT_TRUE(bench->PendingRepairs().empty()) << "a second tap takes it out again";
    bench->OnBackpackItemClicked(mace);
    ASSERT_EQ(bench->PendingRepairs().size(), 1u);
    EXPECT_EQ(bench->repairSelectedText->GetText(), "0");
    EXPECT_FALSE(bench->repairSelectedButton->IsInteractable());
    EXPECT_FALSE(bench->restoreSelectedButton->GetNode()->IsActive()) << "without silver the restores are hidden";

    bench->OnRepairSelectedClicked();
    EXPECT_EQ(Held("钱币"), 10);
    // Checks the maximum as well as the coins, because a repair that ran by mistake would have
    // worn it below 80.
    EXPECT_FLOAT_EQ(mace->maxDurability, 80);
    ASSERT_EQ(bench->PendingRepairs().size(), 1u) << "nothing was repaired, so the list stays";

    Hold("银币", 30);
    // The buttons follow the next change of the list.
    bench->OnBackpackItemClicked(mace);
    bench->OnBackpackItemClicked(mace);
    EXPECT_EQ(bench->restoreSelectedText->GetText(), "20");
    EXPECT_TRUE(bench->restoreSelectedButton->GetNode()->IsActive());
    bench->OnRestoreSelectedClicked();
    EXPECT_FLOAT_EQ(mace->maxDurability, 100);
    // Only the 20 silver coins shown are taken from the 30, and the successful restore empties the
    // list, unlike the repair above that did nothing.
    EXPECT_EQ(Held("银币"), 10);
    EXPECT_TRUE(bench->PendingRepairs().empty());
}

TEST_F(RepairBenchTest, MendingAWornPieceGivesItsStatsBackAtOnce)
{
    Hold("钱币", 10);
    const auto sword = Make("FixSword");
    // Has to be set before equipping, so that the sword is already broken when its stats are first
    // counted.
    sword->currentDurability = 0;
    ASSERT_TRUE(hero->equipment->TryEquip(sword));
    EXPECT_FLOAT_EQ(body->character()->data.Attack(), 10) << "a broken sword gives nothing";
    bench->Show();
    // Covers equipped pieces as well as the backpack. The sword's 4 attack count again without
    // re-equipping it, which lifts the body from 10 to 14.
    bench->OnRepairAllClicked();
    // Compared with the sword's own maximum, since the repair may have lowered it.
    EXPECT_FLOAT_EQ(sword->currentDurability, sword->maxDurability);
    EXPECT_FLOAT_EQ(body->character()->data.Attack(), 14);
    EXPECT_EQ(Held("钱币"), 9) << "a definition without a price costs 1";
}

TEST_F(RepairBenchTest, EntriesThatTheMoneyCannotCoverAreSkippedAndCostNothing)
{
    Hold("钱币", 3);
    const auto dear = Worn("FixMace", BlueprintQuality::Legendary, 40, 100);
    const auto cheap = Worn("FixMace", BlueprintQuality::Normal, 40, 100);
    hero->backpack->AddItem(dear);
    hero->backpack->AddItem(cheap);
    bench->Show();
    // The dear mace is picked first on purpose. It costs 21 and the hero has 3, so the run has to
    // pass over it and go on to the cheap one, which costs exactly 3.
    bench->OnBackpackItemClicked(dear);
    bench->OnBackpackItemClicked(cheap);
    bench->OnRepairSelectedClicked();
    EXPECT_FLOAT_EQ(dear->currentDurability, 40);
    EXPECT_FLOAT_EQ(cheap->currentDurability, 95);
    EXPECT_EQ(Held("钱币"), 0);
}

TEST_F(RepairBenchTest, AnEvacuationPointOpensTheSameScreenAsAPopup)
{
    bench->Close(false);
    // Lets the closing finish before the screen is opened again.
    StepSeconds(0.5f);
    evac::OpenRepairBench();
    Step(2);
    StepSeconds(0.5f);
    EXPECT_TRUE(bench->IsOpen());
    // The reference taken in SetUp is still the open screen, now as a popup where the fixture had
    // opened it as a full panel. The same instance therefore has to cope with a change of canvas
    // type between two openings.
    EXPECT_EQ(bench->GetCanvasType(), CanvasType::PopUpPanel);
    EXPECT_EQ(bench->titleText->GetText(), "维修台");
}

} // namespace
} // namespace ringpath::game
