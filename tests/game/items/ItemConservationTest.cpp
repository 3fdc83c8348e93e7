/*
 * Plays thousands of random sorts, payments, equips and transfers between four containers and
 * compares the units per item and quality with an expected tally after each one carried out. Only
 * payments change the tally; the other actions must leave it as it was. The seed is fixed, so a
 * failing step number can be reached again.
 */
#include "FourContainersFixture.h"
#include "engine/core/Random.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"

#include <map>

namespace ringpath::game {
namespace {

using ItemConservationTest = FourContainersFixture;

TEST_F(ItemConservationTest, ThousandsOfRandomMovesNeitherMakeNorLoseAUnit)
{
    backpack->isPlayerInventory = warehouse->isPlayerInventory = true;
    Random random(20261228);
    const char* names[] = {"FixWood", "FixArrow", "FixOre", "FixSword", "FixHelmet", "FixPotion", "FixRing"};
    for (int i = 0; i < 12; ++i) {
        auto item = Make(names[random.Next(7)], 1 + random.Next(14), static_cast<BlueprintQuality>(random.Next(3)));
        if (item->data->maxStack == 1)
            item->quantity = 1;
        // Draws from the first three indices. Worn items come in through TryEquip below, which
        // assigns the slot that the closing check looks for.
        containers[random.Next(3)]->items.push_back(item);
    }
    equipment->TryEquip(Make("FixSword", 1, BlueprintQuality::Rare));
    equipment->TryEquip(Make("FixRing"));

    Units expected = Count();
    for (int step = 0; step < 5000; ++step) {
        const auto& source = containers[random.Next(4)];
        const auto& target = containers[random.Next(4)];
        const int action = random.Next(10);
        if (source->items.empty() || source == target)
            continue;
        // Held by value, so the stack stays alive after it is erased from its container's list.
        const ItemPtr item = source->items[random.Next(static_cast<int>(source->items.size()))];
        if (action == 0 && source != equipment) {
            source->Sort();
        } else if (action == 1 && source != equipment) {
            // Payment takes from the stacks of the definition in list order, whatever their quality.
            int left = 1 + random.Next(item->quantity);
            const int held = source->CountItem(item->data), paid = left;
            // The expected tally is worked out before RemoveItem changes the list. With stacks of
            // 3 normal and 5 rare and 4 to pay, it takes 3 normal and then 1 rare.
            for (const ItemPtr& entry : source->items)
                if (entry->data == item->data) {
                    const int taken = std::min(entry->quantity, left);
                    expected[{entry->data->itemName, entry->quality}] -= taken;
                    left -= taken;
                }
            // A key with zero units and a missing key compare as different, so used-up entries are
            // removed.
            std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
            ASSERT_TRUE(source->RemoveItem(item->data, paid));
            ASSERT_EQ(source->CountItem(item->data), held - paid);
        } else if (action == 2 && target == equipment && source != equipment && item->quantity == 1) {
            // Putting on: the game takes the stack out of its container, then equips it, and puts it back on refusal.
            if (equipment->CanEquip(*item)) {
                std::erase(source->items, item);
                ASSERT_TRUE(equipment->TryEquip(item));
            }
        } else if (target != equipment) {
            // The result is ignored on purpose: refused, partial and whole moves must all conserve
            // the units.
            source->TransferItemTo(item, target);
        }
        const Units now = Count();
        ASSERT_EQ(now, expected) << "step " << step;
        for (const ItemPtr& worn : equipment->items)
            ASSERT_NE(equipment->GetSlotByItem(worn.get()), HeroSlotType::None) << "step " << step;
    }
}

} // namespace
} // namespace ringpath::game
