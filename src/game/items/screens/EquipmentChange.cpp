/*
 * Moves single items between a backpack and the worn equipment so that a refused step is rolled
 * back rather than leaving an item in neither place. Putting on first tries a slot that is free,
 * then shifts the runes or swaps out what is worn. Each path displaces the old item, takes the new
 * one out of the backpack, wears it, and finally offers the old one to the backpack, which may
 * refuse. The functions hold no state of their own and redraw no view, so callers read the result
 * and refresh.
 */
#include "game/items/screens/EquipmentChange.h"

#include "engine/core/Log.h"
#include "game/items/HeroInventory.h"
#include "game/presentation/screens/PopMsgPanel.h"

#include <algorithm>
#include <map>

namespace ringpath::game {

namespace {

using Result = EquipmentChange::Result;

constexpr HeroSlotType RuneSlots[] = {HeroSlotType::Rune1, HeroSlotType::Rune2, HeroSlotType::Rune3,
                                      HeroSlotType::Rune4};

/// Takes an entry out of the backpack's list, its listeners told, keeping its quantity: it is about to be worn.
void TakeOut(Inventory& backpack, const ItemPtr& item)
{
    // Read before the removal and written back after it, so the instance is worn with the same
    // count whatever the removal does to it.
    const int quantity = item->quantity;
    backpack.RemoveItemInstance(item, quantity);
    item->quantity = quantity;
}

/// Returns an item to the backpack that it has just left, even when the backpack is over its slot count: an undo
/// must never lose it.
void PutBack(Inventory& backpack, const ItemPtr& item)
{
    if (backpack.AddItem(item))
        return;
    // The slot count is raised for one call only. With a limit of 20 and 21 entries left after the
    // item went, the limit becomes 22, the item is added, and the limit returns to 20.
    const int slots = backpack.maxSlots;
    backpack.SetSlotCount(backpack.UsedSlots() + 1);
    backpack.AddItem(item);
    backpack.SetSlotCount(slots);
}

// With A in Rune1 and B in Rune2, wearing C gives C in Rune1, A in Rune2, and B in the backpack.
// Rune2 is emptied first, because A needs it before C can take Rune1.
EquipmentChange::Outcome ShiftRunes(Inventory& backpack, HeroInventory& equipment, const ItemPtr& item)
{
    using enum HeroSlotType;
    const ItemPtr fromRune2 = equipment.UnequipItem(Rune2);
    const ItemPtr fromRune1 = equipment.UnequipItem(Rune1);
    if (fromRune1)
        equipment.EquipItem(Rune2, fromRune1);
    TakeOut(backpack, item);
    equipment.EquipItem(Rune1, item);
    // With Rune2 empty beforehand nothing was pushed out, so the shift is complete and the
    // displaced item is null.
    if (!fromRune2 || backpack.AddItem(fromRune2))
        return {Result::RunesShifted, fromRune2};
    // The backpack refused the rune that was pushed out: every rune goes back where it was.
    equipment.UnequipItem(Rune1);
    if (fromRune1) {
        // Rune2 holds the shifted rune at this point and has to be free before its former rune
        // returns.
        equipment.UnequipItem(Rune2);
        equipment.EquipItem(Rune1, fromRune1);
    }
    equipment.EquipItem(Rune2, fromRune2);
    PutBack(backpack, item);
    return {Result::BackpackFull, nullptr};
}

// The new item leaves the backpack before the old one is offered, so the place it gives up can
// serve the old item even in a full backpack.
EquipmentChange::Outcome Swap(Inventory& backpack, HeroInventory& equipment, const ItemPtr& item, HeroSlotType slot)
{
    const ItemPtr old = equipment.UnequipItem(slot);
    if (!old)
        return {Result::NotThere, nullptr};
    TakeOut(backpack, item);
    // TryEquip is not told a slot and picks one itself, which is why the later undo looks the
    // item's slot up instead of reusing `slot`.
    if (!equipment.TryEquip(item)) {
        equipment.EquipItem(slot, old);
        PutBack(backpack, item);
        return {Result::EquipFailed, nullptr};
    }
    if (backpack.AddItem(old))
        return {Result::Swapped, old};
    // A smaller backpack was put on, or the backpack was over its slot count: the old item goes on again.
    equipment.UnequipItem(equipment.GetSlotByItem(item.get()));
    equipment.EquipItem(slot, old);
    PutBack(backpack, item);
    return {Result::BackpackFull, nullptr};
}

} // namespace

bool EquipmentChange::WearsRuneNamed(const HeroInventory& equipment, const std::string& name)
{
    return std::ranges::any_of(RuneSlots, [&](HeroSlotType slot) {
        const ItemPtr worn = equipment.GetEquippedItem(slot);
        // An empty slot or an item without data matches no name.
        return worn && worn->data && worn->data->itemName == name;
    });
}

EquipmentChange::Outcome EquipmentChange::EquipFromBackpack(Inventory& backpack, HeroInventory& equipment,
                                                            const ItemPtr& item)
{
    if (!item || !item->data || !backpack.Contains(item.get()))
        return {Result::NotThere, nullptr};
    if (!item->IsEquipment())
        return {Result::NoSlot, nullptr};
    HeroSlotType free = HeroSlotType::None;
    if (equipment.CanEquip(*item, free)) {
        TakeOut(backpack, item);
        if (equipment.TryEquip(item))
            return {Result::Equipped, nullptr};
        PutBack(backpack, item);
        return {Result::EquipFailed, nullptr};
    }
    // Reached when CanEquip found no place. Items declared for Rune1 or Rune2 shift; everything
    // else, Rune3 and Rune4 included, can only swap with what its own declared slot holds.
    const HeroSlotType slot = item->data->equipSlot;
    if (slot == HeroSlotType::Rune1 || slot == HeroSlotType::Rune2) {
        if (WearsRuneNamed(equipment, item->data->itemName))
            return {Result::DuplicateRune, nullptr};
        return ShiftRunes(backpack, equipment, item);
    }
    if (equipment.GetEquippedItem(slot))
        return Swap(backpack, equipment, item, slot);
    return {Result::NoSlot, nullptr};
}

// True means that the move succeeded, not that the item is worn. `delivered` is set even when the
// entry stays in the backpack, so a caller tells the two apart by asking whether the backpack
// still contains it.
bool EquipmentChange::TransferAndEquip(Inventory& source, const std::shared_ptr<Inventory>& backpack,
                                       HeroInventory& equipment, const ItemPtr& item, ItemPtr& delivered)
{
    delivered = nullptr;
    if (!item || !backpack)
        return false;
    // The move does not report where the item ended up, so entries and quantities are recorded to
    // compare with afterwards. A stack that went from 3 to 5 is recognised as the one merged into.
    std::map<const ItemInstance*, int> before;
    for (const ItemPtr& entry : backpack->items)
        before[entry.get()] = entry->quantity;
    const Ref<ItemData> data = item->data;
    if (!source.TransferItemTo(item, backpack))
        return false;
    // The entry that the move made, or else the one that it merged into: never another stack of that name.
    for (const ItemPtr& entry : backpack->items)
        if (entry->data == data && !before.contains(entry.get())) {
            delivered = entry;
            break;
        }
    if (!delivered)
        for (const ItemPtr& entry : backpack->items)
            if (entry->data == data && before.contains(entry.get()) && entry->quantity > before[entry.get()]) {
                delivered = entry;
                break;
            }
    // Nothing worn is displaced here: without a free slot the entry simply stays in the backpack.
    if (delivered && equipment.CanEquip(*delivered)) {
        TakeOut(*backpack, delivered);
        if (!equipment.TryEquip(delivered))
            PutBack(*backpack, delivered);
    }
    return true;
}

EquipmentChange::Result EquipmentChange::UnequipToBackpack(HeroInventory& equipment, Inventory& backpack,
                                                           const ItemPtr& item)
{
    const HeroSlotType slot = item ? equipment.GetSlotByItem(item.get()) : HeroSlotType::None;
    if (slot == HeroSlotType::None)
        return Result::NotThere;
    if (!backpack.CanAddItem(item)) {
        ShowBackpackFull();
        return Result::BackpackFull;
    }
    const ItemPtr taken = equipment.UnequipItem(slot);
    if (!taken)
        return Result::NotThere;
    // A refusal after the room check puts the item back into the slot it came from. No message is
    // shown on this path; that is left to the caller.
    if (backpack.AddItem(taken))
        return Result::Unequipped;
    equipment.EquipItem(slot, taken);
    return Result::AddRefused;
}

void EquipmentChange::ShowBackpackFull()
{
    PopMsgPanel::ShowMsg(BackpackFullMessage, 2, true);
}

} // namespace ringpath::game
