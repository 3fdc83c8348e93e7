#pragma once

#include "engine/storage/KeyValueFile.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/items/Inventory.h"
#include "game/save/SaveManager.h"

#include <filesystem>
#include <optional>

namespace ringpath::game {

/// The newest snapshot file of a save slot, its folder made.
inline Path SlotSnapshotPath(int slot)
{
    const Path folder = SaveManager::Instance()->GetSlotPath(slot);
    std::filesystem::create_directories(folder);
    return folder / "snapshot_20261229_120000.es3";
}

/// Writes the newest snapshot of a slot as the tower reads it: a level entry unless it is 0, the talent, and what the
/// hero wears when given.
inline void WriteSlotSnapshot(int slot, int level, WolfTalentType talent, std::optional<InventoryData> worn = {})
{
    KeyValueFile file;
    if (worn)
        file.Set("Hero", HeroSaveData{.equipment = std::move(*worn)});
    if (level > 0)
        file.Set("HeroLevel", HeroLevelSaveData{.level = level});
    file.Set("WolfTalent", WolfTalentSaveData{static_cast<int>(talent)});
    file.Save(SlotSnapshotPath(slot));
}

} // namespace ringpath::game
