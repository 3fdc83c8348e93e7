#pragma once

#include "game/config/ConfigRow.h"

namespace ringpath::game {

// The records of the configuration tables, one per row, each field from the next column in the order declared here.
// Their values never change after loading, and every reader shares the same records.

/// One level of a building: its first level is the building's name, further ones "name_level".
struct BuildFormulaConfig {
    explicit BuildFormulaConfig(const ConfigRow& row);

    std::string ID, name_key;
    /// Conditions of the base's grammar, joined by "+".
    std::string unlockResource;
    /// A material list, such as "3木材+2石头".
    std::string costRaw;
    std::string note;
};

/// A recipe of the workbench, the campfire or the furnace, named after the item it makes.
struct CraftFormulaConfig {
    explicit CraftFormulaConfig(const ConfigRow& row);

    std::string ID, name_key;
    /// A bench name, optionally followed by "_" and the lowest bench level.
    std::string requiredBench;
    /// "图纸:" followed by a name means that blueprint unlocks it.
    std::string unlockResource;
    int resultCount = 0;
    std::string materialsRaw;
};

/// A recipe of an equipment bench, with the extra materials of each quality from `Excellent` to `Outstanding`.
struct WeaponFormulaConfig : CraftFormulaConfig {
    explicit WeaponFormulaConfig(const ConfigRow& row);

    std::string quality_2, quality_3, quality_4, quality_5, quality_6;
};

/// An item's row, found by the item's name.
struct ItemConfig {
    explicit ItemConfig(const ConfigRow& row);

    std::string ID, annotation;
    /// The item type's name.
    std::string category;
    /// For equipment, the slot's name: "Ring", "Rune1" and "Rune2" rows are the rings and runes that maps drop.
    std::string unlockResource;
    int resultCount = 0;
    /// Stated at the default quality.
    std::string modifiers;
    float weight = 0;
    std::vector<std::string> tags;
    float maxDurability = 0, durabilityLossRate = 0;
    /// The `BlueprintQuality` number at which `modifiers` is stated.
    int defaultQuality = 0;
    int price = 0;
    /// Seconds that using it takes in battle; 0 or less means 2.
    float useSpeed = 0;
};

/// An item that maps can drop, of the item or of the weapon drop table.
struct DropConfig {
    explicit DropConfig(const ConfigRow& row);

    std::string ID, name_key;
    /// Compared up to its first "_" with the names of unlocked maps.
    std::string mapName;
    int startLevel = 0, endLevel = 0;
    float dropRatio = 0;
    bool isDrawings = false;
    /// An item drop whose note contains "宝石" is a gem.
    std::string desc;
};

struct ItemDropConfig : DropConfig {
    using DropConfig::DropConfig;
};

struct WeaponDropConfig : DropConfig {
    using DropConfig::DropConfig;
};

/// A food recipe. No table of it is read.
struct FoodConfig {
    explicit FoodConfig(const ConfigRow& row);

    std::string ID, name_key, recipe, craftTime, effects;
};

} // namespace ringpath::game
