/*
 * Checks how items move between a backpack or box and the hero's equipment, and that a change
 * which cannot be finished leaves both sides as they were. The tests make their items, put some on
 * and pack the rest, call EquipmentChange, then compare the result code and where the items ended
 * up. Items are followed by pointer, since several share a definition and only identity or quality
 * tells them apart. Refusals for want of room are provoked by shrinking the backpack's slot count
 * after it is filled.
 */
#include "game/items/screens/EquipmentChange.h"

#include "../ItemFixture.h"
#include "game/items/HeroInventory.h"

namespace ringpath::game {
namespace {

using Result = EquipmentChange::Result;
using enum HeroSlotType;

class EquipmentChangeTest : public ItemFixture {
protected:
    void SetUp() override
    {
        // Laid over the content before the fixture loads the definitions.
        for (const char* rune : {"FixRuneA", "FixRuneB", "FixRuneC"})
            Define("装备", rune, "maxStack: 1, equipSlot: Rune1");
        ItemFixture::SetUp();
    }

    std::shared_ptr<Inventory> Backpack(std::initializer_list<ItemPtr> items, int slots = 10)
    {
        auto backpack = std::make_shared<Inventory>("背包", 100, 20);
        for (const ItemPtr& item : items)
            EXPECT_TRUE(backpack->AddItem(item));
        // The limit is lowered only after the items are in, so a test can ask for fewer slots than
        // are filled; set first, it could make AddItem refuse them and fail the expectations
        // above.
        backpack->SetSlotCount(slots);
        return backpack;
    }

    /// Where each of the items is: the slot that wears it, or "背包" for the backpack, or "" for nowhere.
    std::vector<std::string> Places(std::initializer_list<ItemPtr> items, const Inventory& backpack) const
    {
        std::vector<std::string> places;
        for (const ItemPtr& item : items) {
            const HeroSlotType slot = equipment->GetSlotByItem(item.get());
            // Equipment is asked first, so the backpack is searched only when no slot wears the
            // item; an empty string in the result means the item was lost.
            places.push_back(slot != None ? std::string(EnumName(slot)) : backpack.Contains(item.get()) ? "背包" : "");
        }
        return places;
    }

    // GoogleTest builds a new fixture object for each test, so nothing worn in one test carries
    // over to the next.
    std::shared_ptr<HeroInventory> equipment = std::make_shared<HeroInventory>("装备栏", 1e9f, 18);
};

TEST_F(EquipmentChangeTest, PutsOnIntoAFreeSlotOrSwapsOutWhatIsWorn)
{
    const ItemPtr oldHelmet = Make("FixHelmet"), newHelmet = Make("FixHelmet", 1, BlueprintQuality::Rare);
    const ItemPtr sword = Make("FixSword");
    ASSERT_TRUE(equipment->TryEquip(oldHelmet));
    auto backpack = Backpack({newHelmet, sword});

    EXPECT_EQ(EquipmentChange::EquipFromBackpack(*backpack, *equipment, sword).result, Result::Equipped);
    const auto swap = EquipmentChange::EquipFromBackpack(*backpack, *equipment, newHelmet);
    EXPECT_EQ(swap.result, Result::Swapped);
    EXPECT_EQ(swap.displaced, oldHelmet);
    EXPECT_EQ(Places({sword, newHelmet, oldHelmet}, *backpack), (std::vector<std::string>{"LeftHand", "Head", "背包"}));
    EXPECT_EQ(newHelmet->quantity, 1) << "an item that is put on keeps its quantity";
    // This helmet was never put in the backpack; sharing its name with one that is there does not
    // help.
    EXPECT_EQ(EquipmentChange::EquipFromBackpack(*backpack, *equipment, Make("FixHelmet")).result, Result::NotThere);
}

TEST_F(EquipmentChangeTest, ASwapOrRuneShiftThatTheBackpackCannotTakeBackIsUndoneWhole)
{
    // The backpack holds more than its slot count allows, so whatever is taken off has nowhere to go.
    const ItemPtr oldHelmet = Make("FixHelmet"), newHelmet = Make("FixHelmet", 1, BlueprintQuality::Epic);
    const ItemPtr runeA = Make("FixRuneA"), runeB = Make("FixRuneB"), runeC = Make("FixRuneC");
    ASSERT_TRUE(equipment->TryEquip(oldHelmet));
    ASSERT_TRUE(equipment->EquipItem(Rune1, runeA));
    ASSERT_TRUE(equipment->EquipItem(Rune2, runeB));
    // Three entries against a limit of one: with the new helmet or runeC taken out, two remain,
    // still over the limit, so the displaced item finds no room.
    auto backpack = Backpack({newHelmet, runeC, Make("FixWood", 5)}, /*slots=*/1);

    // The helmet tries the swap and runeC the shift; the second round also starts from what the
    // first one's undoing left.
    for (const ItemPtr& item : {newHelmet, runeC}) {
        EXPECT_EQ(EquipmentChange::EquipFromBackpack(*backpack, *equipment, item).result, Result::BackpackFull);
        EXPECT_EQ(Places({oldHelmet, newHelmet, runeA, runeB, runeC}, *backpack),
                  (std::vector<std::string>{"Head", "背包", "Rune1", "Rune2", "背包"}));
        // The counts cover the wood, which Places is not asked about, and would show an item left
        // in both containers.
        EXPECT_EQ(backpack->UsedSlots(), 3);
        EXPECT_EQ(equipment->UsedSlots(), 3);
    }
    EXPECT_EQ(newHelmet->quality, BlueprintQuality::Epic);
}

TEST_F(EquipmentChangeTest, ShiftsRunesAlongAndRefusesANameWornInAnyOfTheFourRuneSlots)
{
    const ItemPtr runeA = Make("FixRuneA"), runeB = Make("FixRuneB"), runeC = Make("FixRuneC");
    ASSERT_TRUE(equipment->EquipItem(Rune1, runeA));
    ASSERT_TRUE(equipment->EquipItem(Rune2, runeB));
    auto backpack = Backpack({runeC});
    const auto shift = EquipmentChange::EquipFromBackpack(*backpack, *equipment, runeC);
    EXPECT_EQ(shift.result, Result::RunesShifted);
    EXPECT_EQ(shift.displaced, runeB);
    // runeC enters Rune1, runeA moves from there to Rune2, and runeB, pushed out of Rune2, lands
    // in the backpack.
    EXPECT_EQ(Places({runeC, runeA, runeB}, *backpack), (std::vector<std::string>{"Rune1", "Rune2", "背包"}));

    // The rune in the third or fourth slot counts as worn too.
    for (HeroSlotType extra : {Rune3, Rune4}) {
        auto worn = std::make_shared<HeroInventory>("装备栏", 1e9f, 18);
        ASSERT_TRUE(worn->EnableSlot(extra));
        const ItemPtr first = Make("FixRuneB"), second = Make("FixRuneC"), third = Make("FixRuneA");
        ASSERT_TRUE(worn->EquipItem(Rune1, first) && worn->EquipItem(Rune2, second) && worn->EquipItem(extra, third));
        // A separate instance of the same definition, so the refusal must rest on the name and not
        // on the pointer.
        const ItemPtr copyOfThird = Make("FixRuneA");
        auto pack = Backpack({copyOfThird});
        EXPECT_EQ(EquipmentChange::EquipFromBackpack(*pack, *worn, copyOfThird).result, Result::DuplicateRune)
            << EnumName(extra);
        EXPECT_TRUE(pack->Contains(copyOfThird.get()));
        EXPECT_EQ(worn->GetEquippedItem(Rune1), first);
        EXPECT_EQ(worn->GetEquippedItem(Rune2), second);
    }
}

TEST_F(EquipmentChangeTest, FromABoxTheDraggedItemIsPutOnNotAnotherOfItsName)
{
    const ItemPtr wornSword = Make("FixSword"), legendary = Make("FixSword", 1, BlueprintQuality::Legendary);
    auto backpack = Backpack({wornSword});
    const auto box = std::make_shared<Inventory>("箱子", 100, 5);
    ASSERT_TRUE(box->AddItem(legendary));
    ItemPtr delivered;
    ASSERT_TRUE(EquipmentChange::TransferAndEquip(*box, backpack, *equipment, legendary, delivered));
    ASSERT_TRUE(delivered);
    // The comparison is with delivered, the item handed back by the transfer, so the test does not
    // demand the same object as legendary; the quality below then shows which sword it is.
    EXPECT_EQ(equipment->GetEquippedItem(LeftHand), delivered);
    EXPECT_EQ(delivered->quality, BlueprintQuality::Legendary);
    EXPECT_TRUE(backpack->Contains(wornSword.get()));
    EXPECT_EQ(box->UsedSlots(), 0);
}

TEST_F(EquipmentChangeTest, TakingOffIntoAFullBackpackLeavesTheItemWorn)
{
    const ItemPtr ring = Make("FixRing");
    ASSERT_TRUE(equipment->TryEquip(ring));
    auto full = Backpack({Make("FixSword")}, /*slots=*/1);
    EXPECT_EQ(EquipmentChange::UnequipToBackpack(*equipment, *full, ring), Result::BackpackFull);
    EXPECT_EQ(equipment->GetEquippedItem(Ring), ring);
    EXPECT_EQ(full->UsedSlots(), 1);

    auto roomy = Backpack({});
    EXPECT_EQ(EquipmentChange::UnequipToBackpack(*equipment, *roomy, ring), Result::Unequipped);
    EXPECT_TRUE(roomy->Contains(ring.get()));
    EXPECT_EQ(equipment->GetEquippedItem(Ring), nullptr);
}

} // namespace
} // namespace ringpath::game
