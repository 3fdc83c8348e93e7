/*
 * Keeps the hero's worn items by slot and carries their effects to the hero and the bound
 * character. Equipping goes from slot choice through EquipItem to ApplyItemModifiers, which splits
 * into inventory effects (capacity, gathering) and character stats; unequipping walks the same
 * split backwards. What was applied is remembered per slot in slotAppliedProperties and
 * slotAppliedGatherBonus, so that removal can undo it. A worn item sits both in equippedItems and
 * in the inherited items list. slotIndices is the table of existing slots: talents add and remove
 * rows, while other slots are merely marked disabled.
 */
#include "game/items/HeroInventory.h"

#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "game/combat/Character.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "game/story/quests/QuestSystem.h"

#include <cmath>
#include <limits>

namespace ringpath::game {
namespace {

// The slot `Body` is spelt out where the battle component of that name is also in sight.
using enum HeroSlotType;

// Each slot belongs to either the base or the talent table, and displayOrder repeats all 18 of
// them. A slot missing from displayOrder would never be reported by GetAllEnabledSlots.
constexpr std::array baseSlots{LeftHand, RightHand, Head, Body, Legs, Gloves, Backpack, Ring, Ammo, Rune1, Rune2};
constexpr std::array talentSlotOrder{Backpack2, RightHand2, Body2, Rune3, Rune4, Ring2, Ring3};
constexpr std::array displayOrder{LeftHand,  RightHand, RightHand2, Head,  Body, Body2, Legs,  Gloves, Backpack,
                                  Backpack2, Ring,      Ring2,      Ring3, Ammo, Rune1, Rune2, Rune3,  Rune4};

const Regex& BackpackSlotsPattern()
{
    static const Regex pattern(R"(BackpackSlots\s*:\s*\+?(\d+))");
    return pattern;
}

const Regex& BackpackWeightPattern()
{
    static const Regex pattern(R"(BackpackWeight\s*:\s*\+?([0-9.]+))");
    return pattern;
}

const Regex& GatherPattern()
{
    // Group 1 is the base amount, group 2 the optional signed change per quality step, group 3
    // what is gathered: "Gather: +10(+2)[木头]" gives 10, +2 and 木头.
    static const Regex pattern(R"(Gather\s*:\s*\+?(\d+)(?:\(([+\-]?\d+)\))?\[([^\]]+)\])");
    return pattern;
}

bool IsBlank(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

const ItemConfig* RowOf(const ItemInstance& item)
{
    return item.data ? DataManager::Find(DataManager::ItemConfigData(), item.data->itemName) : nullptr;
}

/// The row's modifiers at the item's quality.
std::string ModifiersOf(const ItemInstance& item, const ItemConfig& row)
{
    return CharacterDataEx::ApplyQualityToModifiers(row.modifiers, item.quality,
                                                    static_cast<BlueprintQuality>(row.defaultQuality));
}

int FirstNumber(const Regex& pattern, const std::string& text)
{
    const std::optional<Match> match = pattern.Search(text);
    return match ? std::stoi((*match)[1]) : 0;
}

float FirstDecimal(const Regex& pattern, const std::string& text)
{
    const std::optional<Match> match = pattern.Search(text);
    if (!match)
        return 0;
    // The weight pattern accepts any run of digits and dots, so a lone "." can get here. std::stof
    // throws on it, and it counts as 0.
    try {
        return std::stof((*match)[1]);
    } catch (const std::exception&) {
        return 0;
    }
}

const std::string& NameOf(const ItemInstance& item)
{
    // Static, so that the reference handed out for an item without data stays valid after the
    // return.
    static const std::string none;
    return item.data ? item.data->itemName : none;
}

} // namespace

const std::set<HeroSlotType>& HeroInventory::TalentOnlySlots()
{
    static const std::set<HeroSlotType> slots(talentSlotOrder.begin(), talentSlotOrder.end());
    return slots;
}

HeroInventory::HeroInventory(std::string name, float maxWeight, int maxSlots)
    : Inventory(std::move(name), maxWeight, maxSlots)
{
    // The slot table decides maxSlots, so the value passed to the base class is replaced by the 11
    // base slots.
    InitializeSlotIndices();
}

void HeroInventory::InitializeSlotIndices()
{
    slotIndices.clear();
    for (HeroSlotType slot : baseSlots) {
        slotIndices.emplace_back(slot, static_cast<int>(slotIndices.size()));
        equippedItems[slot] = nullptr;
    }
    maxSlots = static_cast<int>(slotIndices.size());
}

const std::map<std::string, int>& HeroInventory::GetAppliedGatherBonus(HeroSlotType slot) const
{
    // A shared empty map lets callers iterate the result without asking whether the slot has given
    // a bonus.
    static const std::map<std::string, int> none;
    const auto found = slotAppliedGatherBonus.find(slot);
    return found == slotAppliedGatherBonus.end() ? none : found->second;
}

ItemPtr HeroInventory::GetEquippedItem(HeroSlotType slot) const
{
    const auto found = equippedItems.find(slot);
    return found == equippedItems.end() ? nullptr : found->second;
}

HeroSlotType HeroInventory::GetSlotByItem(const ItemInstance* item) const
{
    // Compares addresses, so an equal item of the same name that is not the worn one gives None.
    for (const auto& [slot, worn] : equippedItems)
        if (worn && worn.get() == item)
            return slot;
    return None;
}

int HeroInventory::GetSlotIndex(HeroSlotType slot) const
{
    const auto found = std::ranges::find(slotIndices, slot, &std::pair<HeroSlotType, int>::first);
    return found == slotIndices.end() ? -1 : found->second;
}

bool HeroInventory::InTable(HeroSlotType slot) const
{
    return GetSlotIndex(slot) >= 0;
}

bool HeroInventory::IsValidSlot(HeroSlotType slot) const
{
    // A disabled base slot keeps its row in the table and a removed talent slot has none, so both
    // conditions are needed.
    return InTable(slot) && !IsSlotDisabled(slot);
}

bool HeroInventory::IsSlotAvailable(HeroSlotType slot) const
{
    return IsValidSlot(slot) && equippedItems.contains(slot) && !equippedItems.at(slot);
}

HeroSlotType HeroInventory::FirstFree(std::initializer_list<HeroSlotType> slots) const
{
    for (HeroSlotType slot : slots)
        if (IsSlotAvailable(slot))
            return slot;
    return None;
}

bool HeroInventory::WearsName(std::initializer_list<HeroSlotType> slots, const std::string& name) const
{
    return std::ranges::any_of(slots, [&](HeroSlotType slot) {
        const ItemPtr worn = GetEquippedItem(slot);
        return worn && NameOf(*worn) == name;
    });
}

HeroSlotType HeroInventory::FreeSlotFor(const ItemInstance& item, bool refuseWornNames) const
{
    const std::string& name = NameOf(item);
    switch (item.data->equipSlot) {
    case RightHand:
        // The second right hand is considered only when the first cannot be used, and with
        // rightHand2BowOnly set it takes only items tagged 弓.
        if (IsSlotAvailable(RightHand))
            return RightHand;
        return !rightHand2BowOnly || item.data->HasTag(ItemTag::弓) ? FirstFree({RightHand2}) : None;
    case HeroSlotType::Body: return FirstFree({HeroSlotType::Body, Body2});
    case Backpack: return FirstFree({Backpack, Backpack2});
    case Ring: return refuseWornNames && WearsName({Ring, Ring2, Ring3}, name) ? None : FirstFree({Ring, Ring2, Ring3});
    case Rune1:
    case Rune2:
        return refuseWornNames && WearsName({Rune1, Rune2, Rune3, Rune4}, name)
                   ? None
                   : FirstFree({Rune1, Rune2, Rune3, Rune4});
    default: return None;
    }
}

bool HeroInventory::HasSingleSlot(HeroSlotType equipSlot)
{
    // Must match the cases of FreeSlotFor: a slot listed here without a case there would always
    // come out as None.
    constexpr std::array several{RightHand, HeroSlotType::Body, Backpack, Ring, Rune1, Rune2};
    return std::ranges::find(several, equipSlot) == several.end();
}

bool HeroInventory::CanEquip(const ItemInstance& item, HeroSlotType& slot) const
{
    slot = None;
    if (!item.IsEquipment())
        return false;
    if (HasSingleSlot(item.data->equipSlot)) {
        // The slot is filled in even when it is occupied or disabled, so the return value, not
        // slot, tells whether the item can be equipped.
        slot = item.data->equipSlot;
        return IsSlotAvailable(slot);
    }
    slot = FreeSlotFor(item, true);
    return slot != None;
}

bool HeroInventory::CanEquip(const ItemInstance& item) const
{
    HeroSlotType slot = None;
    return CanEquip(item, slot);
}

bool HeroInventory::TryEquip(const ItemPtr& item)
{
    if (!item || !item->data)
        return false;
    HeroSlotType slot = None;
    if (CanEquip(*item, slot))
        return EquipItem(slot, item);
    Log::Warning("无法装备 " + item->data->itemName + "，请检查类型或槽位是否已满。");
    return false;
}

// Does not compare the item's own equipSlot with the slot given; TryEquip makes that choice
// through CanEquip. The slot must be enabled and empty, as nothing is swapped out.
bool HeroInventory::EquipItem(HeroSlotType slot, const ItemPtr& item)
{
    if (!item)
        return false;
    if (!IsValidSlot(slot)) {
        Log::Warning("无效的槽位类型: {}", EnumName(slot));
        return false;
    }
    if (const ItemPtr occupant = GetEquippedItem(slot)) {
        Log::Warning("{} 槽位已被 {} 占用", EnumName(slot), NameOf(*occupant));
        return false;
    }
    // The slot is filled before OnItemAdded runs, so a handler asking GetSlotByItem already finds
    // the item in place.
    equippedItems[slot] = item;
    if (Contains(item.get())) {
        Log::Warning("⚠️ [HeroInventory.EquipItem] items 已包含 " + NameOf(*item) + "，OnItemAdded 未触发！");
    } else {
        Log::Info("🔧 [HeroInventory.EquipItem] 触发 OnItemAdded: " + NameOf(*item));
        items.push_back(item);
        OnItemAdded(item);
    }
    ApplyItemModifiers(slot, *item);
    Log::Info("已装备 {} 到 {} 槽位", NameOf(*item), EnumName(slot));
    if (QuestSystem* quests = QuestSystem::Instance())
        quests->UpdateProgress(QuestConditionType::EquipItem, NameOf(*item), 1);
    return true;
}

ItemPtr HeroInventory::UnequipItem(HeroSlotType slot)
{
    // Asks only whether the slot has an entry, not whether it is enabled, so an item can still be
    // taken out of a disabled slot.
    if (!equippedItems.contains(slot)) {
        Log::Warning("无效的槽位类型: {}", EnumName(slot));
        return nullptr;
    }
    // The local pointer keeps the item alive while it is detached and its modifiers are removed.
    ItemPtr item = std::exchange(equippedItems[slot], nullptr);
    if (!item)
        return nullptr;
    Log::Info("已从 {} 槽位卸下 {}", EnumName(slot), NameOf(*item));
    Detach(item);
    RemoveItemModifiers(slot, *item);
    return item;
}

int HeroInventory::BackpackSlotsOf(const ItemInstance& item)
{
    const ItemConfig* row = RowOf(item);
    return row ? FirstNumber(BackpackSlotsPattern(), ModifiersOf(item, *row)) : 0;
}

// A factor for gathering bonuses and character stats: 1 for items without durability, 0 when
// broken, 0.5 below the damaged threshold. Backpack slots and weight are not scaled by it.
float HeroInventory::GetDurabilityEfficiency(const ItemInstance& item)
{
    if (!item.HasDurability())
        return 1;
    if (item.IsBroken())
        return 0;
    return item.DurabilityPercent() < ItemInstance::DamagedThreshold ? 0.5f : 1;
}

void HeroInventory::ApplyItemModifiers(HeroSlotType slot, const ItemInstance& item)
{
    if (!item.data)
        return;
    // Stats recorded for this slot are taken back first, so applying twice does not stack them.
    if (slotAppliedProperties.contains(slot))
        RemoveItemModifiers(slot, item);
    const ItemConfig* row = RowOf(item);
    if (!row || IsBlank(row->modifiers))
        return;
    const float efficiency = GetDurabilityEfficiency(item);
    const std::string modifiers = ModifiersOf(item, *row);
    ApplyInventoryModifiers(slot, modifiers, efficiency, item);
    ApplyStats(slot, item, modifiers, efficiency);
}

void HeroInventory::ApplyStats(HeroSlotType slot, const ItemInstance& item, const std::string& modifiers,
                               float efficiency)
{
    CharacterData* stats = OwnerStats();
    if (!stats)
        return;
    std::vector<PropertyType> touched = CharacterDataEx::ApplyModifiers(*stats, NameOf(item), modifiers, efficiency);
    // Keeps which properties were changed, since RemoveStats needs that list to undo them. If
    // nothing was touched, the slot gets no record.
    if (!touched.empty())
        slotAppliedProperties[slot] = std::move(touched);
}

void HeroInventory::RemoveStats(HeroSlotType slot, const ItemInstance& item)
{
    const auto applied = slotAppliedProperties.find(slot);
    if (applied == slotAppliedProperties.end())
        return;
    if (CharacterData* stats = OwnerStats()) {
        const std::string& name = NameOf(item);
        CharacterDataEx::RemoveModifiers(*stats, name.empty() ? fmt::format("slot_{}", EnumName(slot)) : name,
                                         applied->second);
    }
    // The record goes even when the owner's stats are no longer available, as there is then
    // nothing left to undo.
    slotAppliedProperties.erase(applied);
}

CharacterData* HeroInventory::OwnerStats() const
{
    Character* owner = ownerCharacter.Get();
    // A character whose attributes are not filled yet counts as having no stats, so nothing is
    // applied to it.
    return owner && owner->data.attributes.Count() > 0 ? &owner->data : nullptr;
}

void HeroInventory::RemoveItemModifiers(HeroSlotType slot, const ItemInstance& item)
{
    if (const ItemConfig* row = RowOf(item))
        RemoveInventoryModifiers(slot, ModifiersOf(item, *row));
    if (slotAppliedProperties.contains(slot)) {
        RemoveStats(slot, item);
        // Stats are booked under the item's name, which two worn items can share. Taking one off
        // may strip the other's as well, so those are applied again.
        RestoreSharedSource(slot, NameOf(item));
    }
}

void HeroInventory::RestoreSharedSource(HeroSlotType removedFrom, const std::string& name)
{
    for (const auto& [slot, worn] : equippedItems) {
        // The first other worn item of that name is handled and the search ends there, even if it
        // has no modifiers to apply.
        if (slot == removedFrom || !worn || NameOf(*worn) != name)
            continue;
        if (const ItemConfig* row = RowOf(*worn); row && !IsBlank(row->modifiers))
            ApplyStats(slot, *worn, ModifiersOf(*worn, *row), GetDurabilityEfficiency(*worn));
        return;
    }
}

float HeroInventory::BackpackWeightOf(const std::string& modifiers)
{
    return FirstDecimal(BackpackWeightPattern(), modifiers);
}

void HeroInventory::ApplyInventoryModifiers(HeroSlotType slot, const std::string& modifiers, float efficiency,
                                            const ItemInstance& item)
{
    if (!ownerHero || IsBlank(modifiers))
        return;
    if (BackpackSlotsPattern().IsMatch(modifiers)) {
        backpackSlots += FirstNumber(BackpackSlotsPattern(), modifiers);
        Log::Info("🎒 装备提供背包格子 +{}，当前装备格子={}", FirstNumber(BackpackSlotsPattern(), modifiers),
                  backpackSlots);
    }
    if (BackpackWeightPattern().IsMatch(modifiers)) {
        const float added = BackpackWeightOf(modifiers);
        backpackWeight += added;
        Log::Info("🎒 装备提供背包重量 +{}，当前装备重量={}", added, backpackWeight);
    }
    // Both equipment totals have to be up to date before the hero recomputes the capacity from
    // them.
    ownerHero->RefreshBackpackCapacity();
    const ItemConfig* row = RowOf(item);
    std::map<std::string, int> given;
    for (const Match& match : GatherPattern().Matches(modifiers)) {
        int base = std::stoi(match[1]);
        // Moves the base by the distance from the default quality: 10(+2) at quality 3 with
        // default 1 gives 10 + 2 * 2 = 14. A quality below the default lowers it.
        if (match.Has(2))
            base += std::stoi(match[2]) * (static_cast<int>(item.quality) - (row ? row->defaultQuality : 0));
        // Rounded down after scaling: 14 at half efficiency gives 7, 5 gives 2, and 1 gives 0 and
        // is skipped.
        const int amount = static_cast<int>(std::floor(static_cast<float>(base) * efficiency));
        if (amount <= 0)
            continue;
        ownerHero->AddGatheringBonus(match[3], amount);
        // Summed, because one modifier text may name the same material more than once.
        given[match[3]] += amount;
        Log::Info("⛏️ 采集加成 {} +{} (基础{}, 效率{:.0f}%)", match[3], amount, match[1], efficiency * 100);
    }
    if (!given.empty())
        slotAppliedGatherBonus[slot] = std::move(given);
    // The last step of putting an item on: the weight is judged against the limit it leaves.
    ownerHero->CheckOverweight();
}

// Slots and weight are read from the text again rather than from a record, so it must be the same
// text that was applied.
void HeroInventory::RemoveInventoryModifiers(HeroSlotType slot, const std::string& modifiers)
{
    if (!ownerHero || IsBlank(modifiers))
        return;
    if (BackpackSlotsPattern().IsMatch(modifiers)) {
        backpackSlots -= FirstNumber(BackpackSlotsPattern(), modifiers);
        Log::Info("🎒 卸下装备减少背包格子 {}，当前装备格子={}", FirstNumber(BackpackSlotsPattern(), modifiers),
                  backpackSlots);
    }
    backpackWeight -= FirstDecimal(BackpackWeightPattern(), modifiers);
    ownerHero->RefreshBackpackCapacity();
    // Gathering uses the recorded amounts, because the item's durability, and with it the
    // efficiency, may have changed since they were granted.
    if (const auto given = slotAppliedGatherBonus.find(slot); given != slotAppliedGatherBonus.end())
        for (const auto& [gathered, amount] : given->second)
            ownerHero->RemoveGatheringBonus(gathered, amount);
    slotAppliedGatherBonus.erase(slot);
    // The last step of taking an item off.
    ownerHero->CheckOverweight();
}

void HeroInventory::BindOwner(Ref<Character> character)
{
    ownerCharacter = character;
    // If the character's attributes are still empty, this only clears the stat records; the
    // modifiers then need another call once they are filled.
    ReapplyAllModifiers();
}

void HeroInventory::ReapplyAllModifiers()
{
    if (!OwnerStats()) {
        slotAppliedProperties.clear();
        return;
    }
    // Iterates over a copy because RemoveItemModifiers erases from slotAppliedProperties, and may
    // also add to it when another item shares the name.
    for (const auto& [slot, properties] : std::map(slotAppliedProperties))
        if (const ItemPtr worn = GetEquippedItem(slot))
            RemoveItemModifiers(slot, *worn);
    // Drops records that remain, such as those of slots that no longer hold an item, before the
    // worn items are applied again.
    slotAppliedProperties.clear();
    for (const auto& [slot, index] : slotIndices)
        if (const ItemPtr worn = GetEquippedItem(slot))
            ApplyItemModifiers(slot, *worn);
}

// For a worn item whose state has changed, for example its durability: the old effects go and the
// present ones are worked out anew.
void HeroInventory::RefreshSlotModifiers(HeroSlotType slot)
{
    if (const ItemPtr worn = GetEquippedItem(slot)) {
        RemoveItemModifiers(slot, *worn);
        ApplyItemModifiers(slot, *worn);
    }
}

bool HeroInventory::EnableSlot(HeroSlotType slot)
{
    // erase returns 1 only if the slot was disabled, so a base slot is re-enabled here and a
    // missing talent slot gets a row below. Enabling a slot already in use returns false and
    // raises no event.
    if (disabledSlots.erase(slot)) {
        Log::Info("🔓 启用槽位: {}", EnumName(slot));
    } else if (IsTalentOnlySlot(slot) && !InTable(slot)) {
        const int index = static_cast<int>(slotIndices.size());
        slotIndices.emplace_back(slot, index);
        equippedItems[slot] = nullptr;
        maxSlots = static_cast<int>(slotIndices.size());
        Log::Info("🔓 添加天赋槽位: {}, 索引: {}", EnumName(slot), index);
    } else {
        return false;
    }
    OnSlotConfigChanged();
    return true;
}

ItemPtr HeroInventory::DisableSlot(HeroSlotType slot, Inventory* unequipToBackpack)
{
    // The item comes off while the slot is still in place. It is returned whether or not a
    // backpack was given, so with a backpack the result is not a second item to hand out.
    ItemPtr item = GetEquippedItem(slot) ? UnequipItem(slot) : nullptr;
    if (item && unequipToBackpack) {
        unequipToBackpack->AddItem(item);
        Log::Info("⚠️ 槽位 {} 被禁用，装备 {} 已转移到背包", EnumName(slot), NameOf(*item));
    }
    if (IsTalentOnlySlot(slot)) {
        std::erase_if(slotIndices, [&](const auto& entry) { return entry.first == slot; });
        maxSlots = static_cast<int>(slotIndices.size());
        Log::Info("🔒 移除天赋槽位: {}", EnumName(slot));
    } else {
        disabledSlots.insert(slot);
        Log::Info("🔒 禁用槽位: {}", EnumName(slot));
    }
    OnSlotConfigChanged();
    return item;
}

// Takes the talent slots away along with what they hold, then lifts the marks on disabled slots.
// Items in base slots stay on. The returned items were also offered to the backpack, if there is
// one.
ItemList HeroInventory::ResetSlotConfig(Inventory* unequipToBackpack)
{
    ItemList unequipped;
    for (HeroSlotType slot : talentSlotOrder)
        if (InTable(slot))
            if (ItemPtr item = DisableSlot(slot, unequipToBackpack))
                unequipped.push_back(std::move(item));
    disabledSlots.clear();
    maxSlots = static_cast<int>(slotIndices.size());
    OnSlotConfigChanged();
    return unequipped;
}

std::vector<HeroSlotType> HeroInventory::GetAllEnabledSlots() const
{
    std::vector<HeroSlotType> enabled;
    // Follows displayOrder rather than slotIndices, where talent slots are appended at the end
    // instead of standing beside their base slots.
    std::ranges::copy_if(displayOrder, std::back_inserter(enabled),
                         [&](HeroSlotType slot) { return IsValidSlot(slot); });
    return enabled;
}

InventoryData HeroInventory::Export()
{
    // Rebuilds the list from the slots, in table order, so it changes this inventory as well as
    // exporting it: an item that sits in no slot drops out.
    items.clear();
    for (const auto& [slot, index] : slotIndices)
        if (const ItemPtr worn = GetEquippedItem(slot))
            items.push_back(worn);
    return Inventory::Export();
}

void HeroInventory::Import(const InventoryData* data)
{
    Inventory::Import(data);
    // Without data the slots are left as they are; the steps below run only for a real import.
    if (!data)
        return;
    for (auto& [slot, worn] : equippedItems)
        worn = nullptr;
    // Slots are not stored but worked out again from each item's equipSlot. Talent slots must
    // therefore be enabled beforehand: with only Ring in the table, a second ring finds no place.
    for (const ItemPtr& item : items) {
        // Duplicates are not refused here, and a single-slot item replaces an earlier one in its slot.
        const HeroSlotType own = item->data->equipSlot;
        const HeroSlotType place = HasSingleSlot(own) ? (IsValidSlot(own) ? own : None) : FreeSlotFor(*item, false);
        if (place != None)
            equippedItems[place] = item;
    }
    // Needed because the items were put straight into their slots, past EquipItem, which would
    // have applied their modifiers.
    ReapplyAllModifiers();
}

bool HeroInventory::TransferItemTo(ItemPtr sourceItem, const std::shared_ptr<Inventory>& target)
{
    // Taken off and added back, the item would lie in the list without a slot and be lost at the next save.
    if (!sourceItem || !target || target.get() == this)
        return false;
    const HeroSlotType slot = GetSlotByItem(sourceItem.get());
    // An item that is not worn has no slot effects to undo, so the base class handles it.
    if (slot == None)
        return Inventory::TransferItemTo(sourceItem, target);
    const ItemPtr item = UnequipItem(slot);
    if (!item)
        return false;
    if (!target->AddItem(item)) {
        Log::Warning("[HeroInventory] 转移失败，重新装备 " + NameOf(*item));
        // Puts the item back into the slot it came from, which also restores the modifiers that
        // unequipping removed.
        EquipItem(slot, item);
        return false;
    }
    return true;
}

void HeroInventory::Clear()
{
    for (auto& [slot, worn] : equippedItems) {
        if (!worn)
            continue;
        // Removal may re-apply the stats of another worn item of the same name. With equal rings
        // in two slots, clearing the first brings back the second's stats, and the second's own
        // turn then removes them. Setting worn to null keeps cleared items from being picked
        // again.
        RemoveItemModifiers(slot, *worn);
        worn = nullptr;
    }
    slotAppliedProperties.clear();
    slotAppliedGatherBonus.clear();
    Inventory::Clear();
}

} // namespace ringpath::game
