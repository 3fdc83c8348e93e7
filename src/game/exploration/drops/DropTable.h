#pragma once

#include "engine/core/Ordered.h"

#include <string>
#include <utility>
#include <vector>

namespace ringpath::engine {
class Random;
}

namespace ringpath::game {

/// One map's floors of a box-loot table, read from an ampersand-separated text of its own: which items a box of a
/// map may hold from which floor to which, and at what rate. The item and the weapon tables are two of these; each
/// loads lazily on its first query and stays for the process.
class DropTable {
public:
    /// One row of the table.
    struct DropEntry {
        std::string id;
        std::string itemName;
        std::string mapName;
        int startLayer = 1;
        int endLayer = 50;
        float dropRate = 0;
        bool isBlueprint = false;
        /// "宝石" marks a gem.
        std::string note;
    };

    /// An item that a simulated box gives, and whether it is a blueprint.
    using Drop = std::pair<std::string, bool>;

    /// `resource` is the text's resource path, `owner` the name that its log lines carry.
    DropTable(std::string resource, std::string owner, std::string fileName);

    void Initialize();
    /// Forgets the rows and reads them again.
    void Reload();

    /// The rows of a floor (counted from 1) in table order; the map's name is cut at its first "_".
    std::vector<DropEntry> GetDropsForLayer(std::string_view mapName, int layer);
    const std::vector<DropEntry>& AllEntries();
    /// The rows of a map as the table writes its name.
    const std::vector<DropEntry>* MapEntries(std::string_view mapName);

    /// Rolls each row once, at its rate raised by the hero's luck, in table order.
    static void RollRows(const std::vector<DropEntry>& rows, Random& random, std::vector<Drop>& drops,
                         bool* gotGem = nullptr);

    static constexpr std::string_view GemNote = "宝石";

private:
    std::string resource;
    std::string owner;
    std::string fileName;
    std::vector<DropEntry> allEntries;
    OrderedMap<std::string, std::vector<DropEntry>> mapEntries;
    bool initialized = false;
};

/// The item boxes' table, "ConfigData/ItemDropConfig", with the gem pity.
class ItemDropManager {
public:
    using DropEntry = DropTable::DropEntry;

    static void Initialize();
    static void Reload();
    static std::vector<DropEntry> GetDropsForLayer(std::string_view mapName, int layer);
    static std::vector<DropEntry> GetAllGemEntries();
    /// Counts one box for the gem pity, then rolls the floor's rows; a due pity adds a gem when none came. Without a
    /// generator, one of a default seed.
    static std::vector<DropTable::Drop> SimulateBoxOpen(std::string_view mapName, int layer, Random* random);

private:
    static DropTable& Table();
    /// A gem row of the floor, or else of the whole table; none without any.
    static const DropEntry* GetPityGem(const std::vector<DropEntry>& floorGems, Random& random);
};

/// The weapon boxes' table, "ConfigData/WeaponDropConfig". An opened weapon box always holds a weapon when its floor
/// has rows.
class WeaponDropManager {
public:
    using DropEntry = DropTable::DropEntry;

    static void Initialize();
    static void Reload();
    static std::vector<DropEntry> GetDropsForLayer(std::string_view mapName, int layer);
    static std::vector<DropTable::Drop> SimulateBoxOpen(std::string_view mapName, int layer, Random* random);
    /// 0 without rows; otherwise five times the floor's summed rate, within 0.05 to 0.4.
    static float CalculateWeaponBoxChance(std::string_view mapName, int layer);
    /// A few lines on a map's rows, for debugging.
    static std::string GetMapDropStats(std::string_view mapName);

private:
    static DropTable& Table();
};

} // namespace ringpath::game
