#pragma once

#include "engine/core/Event.h"
#include "game/items/ItemInstance.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

using ItemPtr = std::shared_ptr<ItemInstance>;
using ItemList = std::vector<ItemPtr>;

/// An inventory's saved form.
struct InventoryData {
    std::string inventoryName;
    float maxWeight = 0;
    int maxSlots = 0;
    ItemList items;

    RINGPATH_RECORD(InventoryData, inventoryName, maxWeight, maxSlots, items)
};

/// The one container of the game: backpack, warehouse, boxes, resource points, loot piles. An ordered list of stacks,
/// one slot each. The slot count limits adding and moving; the weight is only reported. Every change is announced, so
/// views and the hero follow it.
class Inventory : public std::enable_shared_from_this<Inventory> {
public:
    Inventory(std::string name, float maxWeight, int maxSlots);
    virtual ~Inventory() = default;
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    std::string inventoryName;
    float maxWeight = 0;
    int maxSlots = 0;
    ItemList items;
    /// Set by the owner of the backpack and the warehouse: what leaves it reaches the quests.
    bool isPlayerInventory = false;
    /// Set by a resource point on its pile.
    bool isResourcePoint = false;

    Multicast<void(const ItemPtr&)> OnItemAdded;
    /// A quantity, or durability, changed.
    Multicast<void(const ItemPtr&)> OnItemChanged;
    Multicast<void(const ItemPtr&)> OnItemRemoved;
    Multicast<void(int)> OnMaxSlotsChanged;

    float CurrentWeight() const;
    int UsedSlots() const { return static_cast<int>(items.size()); }
    bool IsOverweight() const { return CurrentWeight() > maxWeight; }
    bool Contains(const ItemInstance* item) const;

    bool CanAddItem(const ItemPtr& newItem) const;
    /// Whether `AddItem` would take every one of them, one after another, without changing anything. For rewards that
    /// are given all together or not at all.
    bool CanAddAll(const ItemList& newItems) const;
    /// True when all of it was taken. Units that fill stacks leave `newItem`; a rest may be appended beyond the slot
    /// count, since callers that asked `CanAddItem` rely on everything being taken.
    bool AddItem(const ItemPtr& newItem);
    /// Takes from the stacks of a definition, any quality, in list order. False when there was less: what was there
    /// is gone.
    bool RemoveItem(Ref<ItemData> data, int quantity);
    /// Asking for more than the entry holds removes it.
    bool RemoveItemInstance(ItemPtr item, int quantity);
    int CountItem(Ref<ItemData> data) const;
    /// Moves an entry, or as much of it as fits, into the target. The entry is held by value: callers may pass one
    /// straight from `items`.
    virtual bool TransferItemTo(ItemPtr sourceItem, const std::shared_ptr<Inventory>& target);
    virtual void Clear();
    /// Merges stacks and orders by type, name and quantity. Raises nothing: views refresh themselves.
    void Sort();
    /// Entries beyond the new count stay.
    void SetSlotCount(int slots);

    InventoryData Export();
    /// Items whose definition is gone are dropped.
    void Import(const InventoryData* data);
    void PrintContents() const;

protected:
    /// Removes the entry from the list and then tells the listeners, who see it gone.
    void Detach(const ItemPtr& item);
    void Append(const ItemPtr& item);
    void WarnIfOverweight() const;

private:
    void RestackItem(Ref<ItemData> data);
    void MergeAllStacks();
    int TakeGatheringBonus(const ItemPtr& sourceItem, const Inventory& target);

    /// Stacks that this resource point generated and whose gathering bonus is still to be given.
    std::vector<std::weak_ptr<ItemInstance>> bonusPending;
};

} // namespace ringpath::game
