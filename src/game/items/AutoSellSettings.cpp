/*
 * Decides whether an item is sold automatically, from three maps of marks keyed by quality, item
 * type and equipment slot. Construction fills the maps with defaults, the setters change single
 * marks, and ShouldAutoSell weighs them with Exclude ahead of Include. Slot reads fold variant
 * slots onto a base slot first. Export and Import carry the marks as integer lists matched by
 * position.
 */
#include "game/items/AutoSellSettings.h"

#include "game/items/ItemInstance.h"

namespace ringpath::game {

namespace {

// A key without an entry reads as None, and the lookup adds nothing to the map.
template <class Key>
AutoSellFilterState Lookup(const std::map<Key, AutoSellFilterState>& filters, Key key)
{
    const auto found = filters.find(key);
    return found == filters.end() ? AutoSellFilterState::None : found->second;
}

// Pairs keys and states by index and stops at the shorter list: with three keys and two states,
// the third key keeps its mark.
template <class Key>
void ImportStates(std::map<Key, AutoSellFilterState>& filters, const std::vector<Key>& keys,
                  const std::vector<int>& states)
{
    for (std::size_t i = 0; i < keys.size() && i < states.size(); ++i)
        filters[keys[i]] = static_cast<AutoSellFilterState>(states[i]);
}

} // namespace

AutoSellSettings::AutoSellSettings()
{
    InitDefaults();
}

void AutoSellSettings::InitDefaults()
{
    for (BlueprintQuality quality : EnumValues<BlueprintQuality>())
        _qualityFilters[quality] = AutoSellFilterState::None;
    // Equipment starts unmarked, so a quality or slot mark alone can sell it. Other types start
    // excluded and stay unsold until that mark is lifted.
    for (ItemType type : EnumValues<ItemType>())
        _itemTypeFilters[type] = type == ItemType::装备 ? AutoSellFilterState::None : AutoSellFilterState::Exclude;
    for (HeroSlotType slot : BaseSlotTypes)
        _slotFilters[slot] = AutoSellFilterState::None;
}

AutoSellFilterState AutoSellSettings::GetQualityState(BlueprintQuality quality) const
{
    return Lookup(_qualityFilters, quality);
}

void AutoSellSettings::SetQualityState(BlueprintQuality quality, AutoSellFilterState state)
{
    _qualityFilters[quality] = state;
}

AutoSellFilterState AutoSellSettings::GetItemTypeState(ItemType type) const
{
    return Lookup(_itemTypeFilters, type);
}

void AutoSellSettings::SetItemTypeState(ItemType type, AutoSellFilterState state)
{
    _itemTypeFilters[type] = state;
}

AutoSellFilterState AutoSellSettings::GetSlotState(HeroSlotType slot) const
{
    // Ring3, for example, reads the mark stored under Ring.
    return Lookup(_slotFilters, NormalizeSlot(slot));
}

void AutoSellSettings::SetSlotState(HeroSlotType slot, AutoSellFilterState state)
{
    _slotFilters[slot] = state;
}

// Exclude counts as a filter just as Include does; only None is ignored.
bool AutoSellSettings::HasAnyFilter() const
{
    const auto marked = [](const auto& filters) {
        return std::ranges::any_of(filters,
                                   [](const auto& entry) { return entry.second != AutoSellFilterState::None; });
    };
    return marked(_qualityFilters) || marked(_itemTypeFilters) || marked(_slotFilters);
}

bool AutoSellSettings::ShouldAutoSell(const ItemInstance* item) const
{
    if (!item || !item->data || !HasAnyFilter())
        return false;
    constexpr auto Exclude = AutoSellFilterState::Exclude;
    constexpr auto Include = AutoSellFilterState::Include;
    const bool isEquipment = item->data->itemType == ItemType::装备;
    const HeroSlotType slot = item->data->equipSlot;
    // The keep marks are checked before any sell mark, so one Exclude outweighs every Include: an
    // item of an included quality in an excluded slot is kept.
    if (GetItemTypeState(item->data->itemType) == Exclude || GetQualityState(item->quality) == Exclude)
        return false;
    // The slot matters for equipment only; other items pass on to the quality check.
    if (isEquipment && GetSlotState(slot) == Exclude)
        return false;
    if (GetQualityState(item->quality) == Include)
        return true;
    // An Include on the item type sells nothing by itself. The quality has not said sell by this
    // point, so the slot has the last word, and only for equipment.
    return isEquipment && GetSlotState(slot) == Include;
}

// Slots not listed here, base slots among them, come back unchanged.
HeroSlotType AutoSellSettings::NormalizeSlot(HeroSlotType slot)
{
    switch (slot) {
    case HeroSlotType::Rune2:
    case HeroSlotType::Rune3:
    case HeroSlotType::Rune4: return HeroSlotType::Rune1;
    case HeroSlotType::Backpack2: return HeroSlotType::Backpack;
    case HeroSlotType::RightHand2: return HeroSlotType::RightHand;
    case HeroSlotType::Body2: return HeroSlotType::Body;
    case HeroSlotType::Ring2:
    case HeroSlotType::Ring3: return HeroSlotType::Ring;
    default: return slot;
    }
}

// The order of the enumerations and of BaseSlotTypes is the saved format. Ring is at index 7 of
// the slot states, so reordering that array would give stored marks to other slots.
AutoSellSettingsData AutoSellSettings::Export() const
{
    AutoSellSettingsData data;
    for (BlueprintQuality quality : EnumValues<BlueprintQuality>())
        data.qualityStates.push_back(static_cast<int>(GetQualityState(quality)));
    for (ItemType type : EnumValues<ItemType>())
        data.itemTypeStates.push_back(static_cast<int>(GetItemTypeState(type)));
    for (HeroSlotType slot : BaseSlotTypes)
        data.slotStates.push_back(static_cast<int>(GetSlotState(slot)));
    return data;
}

void AutoSellSettings::Import(const AutoSellSettingsData* data)
{
    if (!data) {
        InitDefaults();
        return;
    }
    ImportStates(_qualityFilters, EnumValues<BlueprintQuality>(), data->qualityStates);
    ImportStates(_itemTypeFilters, EnumValues<ItemType>(), data->itemTypeStates);
    ImportStates(_slotFilters, std::vector<HeroSlotType>(BaseSlotTypes.begin(), BaseSlotTypes.end()), data->slotStates);
}

std::string AutoSellSettings::GetSlotDisplayName(HeroSlotType slot)
{
    // Holds base slots only and does not fold its argument, so Ring2 falls back to its enumeration
    // name.
    static const std::map<HeroSlotType, std::string> names{
        {HeroSlotType::LeftHand, "左手"}, {HeroSlotType::RightHand, "右手"}, {HeroSlotType::Head, "头部"},
        {HeroSlotType::Body, "身体"},     {HeroSlotType::Legs, "腿部"},      {HeroSlotType::Gloves, "手套"},
        {HeroSlotType::Backpack, "背包"}, {HeroSlotType::Ring, "戒指"},      {HeroSlotType::Ammo, "弹药"},
        {HeroSlotType::Rune1, "符文"}};
    const auto found = names.find(slot);
    return found == names.end() ? EnumName(slot) : found->second;
}

std::string AutoSellSettings::GetItemTypeDisplayName(ItemType type)
{
    // The item types are named in Chinese already.
    return EnumName(type);
}

} // namespace ringpath::game
