#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/ItemData.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace ringpath::game {

class ItemInstance;

enum class AutoSellFilterState : int { None, Include, Exclude };
RINGPATH_ENUM(AutoSellFilterState, None, Include, Exclude)

/// The saved form of the filters: states by enumeration position.
struct AutoSellSettingsData {
    std::vector<int> qualityStates;
    std::vector<int> itemTypeStates;
    std::vector<int> slotStates;

    RINGPATH_RECORD(AutoSellSettingsData, qualityStates, itemTypeStates, slotStates)
};

/// Which looted items the hero sells on sight. Qualities, item types and equipment slots each carry a mark; an item
/// goes when its quality or its slot says sell and no mark of it says keep. Slots that talents open read as the base
/// slot they resemble.
class AutoSellSettings {
public:
    static constexpr std::array<HeroSlotType, 10> BaseSlotTypes{
        HeroSlotType::LeftHand, HeroSlotType::RightHand, HeroSlotType::Head, HeroSlotType::Body, HeroSlotType::Legs,
        HeroSlotType::Gloves,   HeroSlotType::Backpack,  HeroSlotType::Ring, HeroSlotType::Ammo, HeroSlotType::Rune1};

    AutoSellSettings();

    /// Overwrites every entry; nothing is sold until the player marks something.
    void InitDefaults();

    AutoSellFilterState GetQualityState(BlueprintQuality quality) const;
    void SetQualityState(BlueprintQuality quality, AutoSellFilterState state);
    AutoSellFilterState GetItemTypeState(ItemType type) const;
    void SetItemTypeState(ItemType type, AutoSellFilterState state);
    /// Read as the base slot it folds onto.
    AutoSellFilterState GetSlotState(HeroSlotType slot) const;
    /// Stored under the slot as given: callers pass base slots.
    void SetSlotState(HeroSlotType slot, AutoSellFilterState state);

    bool HasAnyFilter() const;
    bool ShouldAutoSell(const ItemInstance* item) const;
    static HeroSlotType NormalizeSlot(HeroSlotType slot);

    AutoSellSettingsData Export() const;
    /// None resets to the defaults; a shorter list leaves the positions beyond it as they are.
    void Import(const AutoSellSettingsData* data);

    static std::string GetSlotDisplayName(HeroSlotType slot);
    static std::string GetItemTypeDisplayName(ItemType type);

private:
    std::map<BlueprintQuality, AutoSellFilterState> _qualityFilters;
    std::map<ItemType, AutoSellFilterState> _itemTypeFilters;
    std::map<HeroSlotType, AutoSellFilterState> _slotFilters;
};

} // namespace ringpath::game
