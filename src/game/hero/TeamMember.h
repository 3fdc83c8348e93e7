#pragma once

#include "game/combat/stats/PropertyType.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/WolfTalentData.h"
#include "game/items/Inventory.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ringpath::game {

struct EquipmentPreviewInfo;

/// The talent's display name from the talent library, else the enumerator's name ("Normal").
std::string TalentDisplayName(WolfTalentType type);

/// One character of the tower's team, from a save slot or imported.
struct TeamMemberData {
    /// The save slot (from 0), or the negative index of an imported character (-1 the first).
    int slotIndex = 0;
    int level = 1;
    WolfTalentType wolfTalent{};
    /// The worn items; none when the member has no equipment record.
    std::optional<InventoryData> equipmentData;
    /// Level and bonuses; set for imported characters only.
    std::optional<HeroLevelSaveData> levelData;
    /// Nothing fills or reads it.
    std::map<PropertyType, float> baseAttributes;
    /// The slot being played: the hero itself.
    bool isMainCharacter = false;
    bool isDimensionCharacter = false;
    std::string dimensionName;

    /// "主角", the imported character's name (or "异次元"), else "存档N".
    std::string DisplayName() const;
};

/// A save slot or an imported character as the team screens list it.
struct SaveSlotPreview {
    int slotIndex = 0;
    bool hasData = false;
    int level = 1;
    WolfTalentType wolfTalent{};
    bool isCurrentSlot = false;
    std::string lastPlayTime;
    /// Shares the items of the record it was read from.
    std::optional<InventoryData> equipmentData;
    bool isDimensionCharacter = false;
    std::string dimensionAccountName;
    std::string dimensionId;

    /// The account name (or "异次元角色") of an imported character, "当前角色" for the current slot, else "存档 N".
    std::string DisplayName() const;
    std::string TalentName() const { return TalentDisplayName(wolfTalent); }
    /// One per equipped item in list order, leaving out empty entries and items without a definition.
    std::vector<EquipmentPreviewInfo> GetEquipmentPreviews() const;
};

} // namespace ringpath::game
