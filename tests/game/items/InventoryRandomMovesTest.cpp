#include "FourContainersFixture.h"
#include "engine/core/Random.h"
#include "game/items/HeroInventory.h"
#include "game/items/screens/EquipmentChange.h"

#include <map>
#include <set>

namespace ringpath::game {
namespace {

/// The moves that the inventory screen makes, drawn at random between small containers that are often full: no unit
/// may appear, vanish or change its quality, and no stack may be in two places.
class InventoryRandomMovesTest : public FourContainersFixture {
protected:
    void SetUp() override
    {
        // Laid over the content before the fixture loads the definitions.
        for (const char* rune : {"FixRuneA", "FixRuneB", "FixRuneC"})
            Define("装备", rune, "maxStack: 1, equipSlot: Rune1");
        ItemFixture::SetUp();
    }

    /// A stack listed twice, in one container or two, would be a copy made from nothing.
    bool NoStackTwice() const
    {
        std::set<const ItemInstance*> seen;
        for (const auto& inventory : containers)
            for (const ItemPtr& item : inventory->items)
                if (!seen.insert(item.get()).second)
                    return false;
        return true;
    }
};

TEST_F(InventoryRandomMovesTest, ThousandsOfScreenMovesKeepEveryUnitAndItsQuality)
{
    backpack->isPlayerInventory = warehouse->isPlayerInventory = true;
    Random random(9090);
    const char* names[] = {"FixWood", "FixArrow",     "FixSword", "FixHelmet", "FixPotion",
                           "FixRing", "FixOtherRing", "FixRuneA", "FixRuneB",  "FixRuneC"};
    constexpr int nameCount = static_cast<int>(std::size(names));
    const std::shared_ptr<Inventory> stores[] = {backpack, warehouse, box};
    for (int i = 0; i < 20; ++i) {
        auto item =
            Make(names[random.Next(nameCount)], 1 + random.Next(14), static_cast<BlueprintQuality>(random.Next(8)));
        if (item->data->maxStack == 1)
            item->quantity = 1;
        stores[random.Next(3)]->items.push_back(item);
    }

    const Units expected = Count();
    std::map<int, int> outcomes;
    constexpr int refusedMove = 200, partialMove = 201, wholeMove = 202;
    for (int step = 0; step < 6000; ++step) {
        // Now and then the backpack is left over its slot count, as a smaller backpack would leave it.
        if (step % 500 == 250)
            backpack->SetSlotCount(std::max(1, backpack->UsedSlots() - 1));
        else if (step % 500 == 0)
            backpack->SetSlotCount(6);
        const auto& source = containers[random.Next(4)];
        if (source->items.empty())
            continue;
        const ItemPtr item = source->items[random.Next(static_cast<int>(source->items.size()))];
        const int move = random.Next(4);
        // The views never move a stack onto its own container.
        std::shared_ptr<Inventory> target = stores[random.Next(3)];
        if (target == source)
            target = stores[(random.Next(2) + 1 + (target == backpack ? 0 : target == warehouse ? 1 : 2)) % 3];
        if (source == equipment) {
            if (move == 0)
                outcomes[100 + static_cast<int>(EquipmentChange::UnequipToBackpack(*equipment, *backpack, item))]++;
            else
                equipment->TransferItemTo(item, target);
        } else if (source == backpack && move < 2) {
            outcomes[static_cast<int>(EquipmentChange::EquipFromBackpack(*backpack, *equipment, item).result)]++;
        } else if (source != backpack && move == 0) {
            ItemPtr delivered;
            EquipmentChange::TransferAndEquip(*source, backpack, *equipment, item, delivered);
        } else {
            // A target that is full refuses, one with a little room takes part: both must keep every unit.
            const bool moved = source->TransferItemTo(item, target);
            outcomes[!moved ? refusedMove : source->Contains(item.get()) ? partialMove : wholeMove]++;
        }
        ASSERT_EQ(Count(), expected) << "step " << step;
        ASSERT_TRUE(NoStackTwice()) << "step " << step;
        for (const ItemPtr& worn : equipment->items)
            ASSERT_NE(equipment->GetSlotByItem(worn.get()), HeroSlotType::None) << "step " << step;
    }
    // The run reached the refusals and every kind of change, not only the easy moves.
    using Result = EquipmentChange::Result;
    for (Result result :
         {Result::Equipped, Result::Swapped, Result::RunesShifted, Result::DuplicateRune, Result::BackpackFull})
        EXPECT_GT(outcomes[static_cast<int>(result)], 0) << static_cast<int>(result);
    EXPECT_GT(outcomes[100 + static_cast<int>(Result::BackpackFull)], 0);
    for (int move : {refusedMove, partialMove, wholeMove})
        EXPECT_GT(outcomes[move], 0) << move;
}

} // namespace
} // namespace ringpath::game
