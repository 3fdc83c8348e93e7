#pragma once

#include "game/combat/stats/PropertyType.h"
#include "game/items/Inventory.h"

#include <map>
#include <set>

namespace ringpath::game {

class Character;
class CharacterData;
class Hero;

/// The hero's equipment: an inventory whose entries are the worn items, with a table of typed slots that says which
/// item sits where. Wearing applies an item's modifiers to its owner's stats, under the item's name as source, and
/// its backpack and gathering modifiers to the hero. Talents add slots beyond the eleven base ones and switch base
/// slots off. Team bodies wear a temporary one of the same kind.
class HeroInventory : public Inventory {
public:
    static constexpr int BaseSlotCount = 11;
    static constexpr int DefaultSlotCount = 18;
    static const std::set<HeroSlotType>& TalentOnlySlots();

    /// The slot count is the table's, whatever is passed.
    HeroInventory(std::string name, float maxWeight, int maxSlots);

    /// Only bows may go into the second right hand.
    bool rightHand2BowOnly = false;
    /// The slot table or the disabled set changed.
    Multicast<void()> OnSlotConfigChanged;

    /// Whose stats the worn items change; what is already worn is applied to it at once.
    void BindOwner(Ref<Character> character);
    void BindHero(Ref<Hero> hero) { ownerHero = hero; }
    int bonusBackpackSlots() const { return backpackSlots; }
    float bonusBackpackWeight() const { return backpackWeight; }
    /// The backpack weight that a worn item with these modifiers adds, 0 for none.
    static float BackpackWeightOf(const std::string& modifiers);
    /// What each slot's item gives the hero to gather, by gathered item.
    const std::map<std::string, int>& GetAppliedGatherBonus(HeroSlotType slot) const;

    ItemPtr GetEquippedItem(HeroSlotType slot) const;
    /// Empty slots included, as null.
    std::map<HeroSlotType, ItemPtr> GetAllEquippedItems() const { return equippedItems; }
    HeroSlotType GetSlotByItem(const ItemInstance* item) const;
    int GetSlotIndex(HeroSlotType slot) const;
    bool IsSlotAvailable(HeroSlotType slot) const;
    bool IsSlotDisabled(HeroSlotType slot) const { return disabledSlots.contains(slot); }
    static bool IsTalentOnlySlot(HeroSlotType slot) { return TalentOnlySlots().contains(slot); }

    /// Hands back the chosen slot; on refusal `None`, or for a single-slot item its own slot even when taken.
    bool CanEquip(const ItemInstance& item, HeroSlotType& slot) const;
    bool CanEquip(const ItemInstance& item) const;
    bool TryEquip(const ItemPtr& item);
    /// Does not check the item's type against the slot: callers choose it.
    bool EquipItem(HeroSlotType slot, const ItemPtr& item);
    /// The caller decides where the item goes.
    ItemPtr UnequipItem(HeroSlotType slot);

    bool EnableSlot(HeroSlotType slot);
    /// The worn item goes to `unequipToBackpack` when given; it is returned either way.
    ItemPtr DisableSlot(HeroSlotType slot, Inventory* unequipToBackpack);
    ItemList ResetSlotConfig(Inventory* unequipToBackpack);
    /// In display order.
    std::vector<HeroSlotType> GetAllEnabledSlots() const;
    /// Applies the slot's item again at its current durability.
    void RefreshSlotModifiers(HeroSlotType slot);

    InventoryData Export();
    void Import(const InventoryData* data);
    bool TransferItemTo(ItemPtr sourceItem, const std::shared_ptr<Inventory>& target) override;
    void Clear() override;

    /// 1, halved below a fifth of full durability, 0 when broken.
    static float GetDurabilityEfficiency(const ItemInstance& item);
    /// The backpack slots that the item gives while worn, at its quality.
    static int BackpackSlotsOf(const ItemInstance& item);

private:
    bool IsValidSlot(HeroSlotType slot) const;
    bool InTable(HeroSlotType slot) const;
    /// For the item kinds that may go into one of several slots; `None` for the others.
    HeroSlotType FreeSlotFor(const ItemInstance& item, bool refuseWornNames) const;
    static bool HasSingleSlot(HeroSlotType equipSlot);
    HeroSlotType FirstFree(std::initializer_list<HeroSlotType> slots) const;
    bool WearsName(std::initializer_list<HeroSlotType> slots, const std::string& name) const;
    void InitializeSlotIndices();

    void ApplyItemModifiers(HeroSlotType slot, const ItemInstance& item);
    void RemoveItemModifiers(HeroSlotType slot, const ItemInstance& item);
    void ApplyInventoryModifiers(HeroSlotType slot, const std::string& modifiers, float efficiency,
                                 const ItemInstance& item);
    void RemoveInventoryModifiers(HeroSlotType slot, const std::string& modifiers);
    void ReapplyAllModifiers();
    /// Two worn items of one name share a stat source: when it goes, the other one's stats come back.
    void RestoreSharedSource(HeroSlotType removedFrom, const std::string& name);
    /// The item's stats on the owner, under its name; what it touched is remembered for the slot.
    void ApplyStats(HeroSlotType slot, const ItemInstance& item, const std::string& modifiers, float efficiency);
    void RemoveStats(HeroSlotType slot, const ItemInstance& item);
    /// None without a living owner, or while the owner's body has not been given its stats.
    CharacterData* OwnerStats() const;

    std::vector<std::pair<HeroSlotType, int>> slotIndices;
    std::map<HeroSlotType, ItemPtr> equippedItems;
    std::map<HeroSlotType, std::vector<PropertyType>> slotAppliedProperties;
    std::map<HeroSlotType, std::map<std::string, int>> slotAppliedGatherBonus;
    std::set<HeroSlotType> disabledSlots;
    Ref<Character> ownerCharacter;
    Ref<Hero> ownerHero;
    int backpackSlots = 0;
    float backpackWeight = 0;
};

} // namespace ringpath::game
