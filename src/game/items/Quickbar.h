#pragma once

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/items/Inventory.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

class Body;

/// The quickbar's saved form: each slot's position in the backpack's list when saved, -1 for an empty slot.
struct QuickbarData {
    std::vector<int> itemIndices = std::vector<int>(5, 0);

    RINGPATH_RECORD(QuickbarData, itemIndices)
};

/// The hero's five shortcuts to consumables in the backpack. A slot refers to one stack by identity and holds no item
/// of its own; a stack that leaves the backpack leaves the bar. Using a slot eats one unit: an instant heal, food
/// buffs that last some of the hero's rounds, and permanent gains, under the rules of the wolf talents.
class Quickbar : public Object {
public:
    static constexpr int SLOT_COUNT = 5;

    explicit Quickbar(std::shared_ptr<Inventory> sourceInventory);
    ~Quickbar() override;
    Quickbar(const Quickbar&) = delete;
    Quickbar& operator=(const Quickbar&) = delete;

    const std::shared_ptr<Inventory>& SourceInventory() const { return sourceInventory; }

    /// A slot was set, cleared or restored, or its stack changed.
    Multicast<void(int, const ItemPtr&)> OnSlotChanged;
    /// A refusal or notice to show at a slot.
    Multicast<void(int, const std::string&)> OnSlotMessage;

    /// Only stacks of the source inventory, each in one slot at most. None empties the slot.
    bool SetSlot(int slotIndex, ItemPtr item);
    ItemPtr GetSlot(int slotIndex) const;
    void ClearSlot(int slotIndex) { SetSlot(slotIndex, nullptr); }
    void Clear();

    /// True when the use was carried out or handed to the hero's battle AI, which carries it out on its next action.
    bool UseSlot(int slotIndex);
    /// Sends its refusal to the slot itself.
    bool CanUseConsumable(const ItemPtr& item, Body& body, int slotIndex);
    /// Does nothing when the stack is no longer in the source inventory.
    void ExecuteConsumableEffect(const ItemPtr& item, Ref<Body> body, int slotIndex);
    /// False when the use is refused, before any effect.
    bool ApplyConsumableEffects(const ItemPtr& item, Body& body, int slotIndex);

    void OnInventoryItemRemoved(const ItemPtr& item);
    void OnInventoryItemChanged(const ItemPtr& item);

    QuickbarData Export() const;
    /// After the backpack of the same save was restored; a position beyond it leaves its slot empty.
    void Import(const QuickbarData* data);

private:
    bool InSource(const ItemPtr& item) const;
    /// The most meat food buffs the body may carry.
    static int MaxSatiety(const Body& body);

    std::shared_ptr<Inventory> sourceInventory;
    std::array<ItemPtr, SLOT_COUNT> slots;
};

} // namespace ringpath::game
