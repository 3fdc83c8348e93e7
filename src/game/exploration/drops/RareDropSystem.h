#pragma once

#include "game/config/BlueprintQuality.h"
#include "game/exploration/drops/PityModule.h"

#include <utility>

namespace ringpath::game {

class Inventory;

struct RareDropSaveData {
    int pityCounter = 0;
    bool firstPityUsed = false;
    RINGPATH_RECORD(RareDropSaveData, pityCounter, firstPityUsed)
};

/// A small chance of an extra equipment piece of a rare quality for every camp won, item box and merchant visit,
/// certain after 100 tries the first time and 200 after that. It also says which equipment may drop at all and which
/// qualities the current map allows. It lives for the whole process. The save module "RareDrop".
class RareDropSystem : public PityModule<RareDropSystem, RareDropSaveData> {
public:
    static constexpr std::string_view NodeName = "RareDropSystem";

    static constexpr int FirstPityThreshold = 100;
    static constexpr int NormalPityThreshold = 200;
    static constexpr float RareDropChance = 0.008f;
    static constexpr float FullDurabilityChance = 0.1f;

    std::string ModuleID() const override { return "RareDrop"; }

    /// One try for a source ("怪物掉落", "箱子掉落", "神秘商人"); the item goes into the inventory on success. A full
    /// inventory gets one slot more, so that the item is never lost.
    bool TryRareDrop(Inventory& inventory, const std::vector<std::string>& eligibleItems, std::string_view source);
    /// The equipment of the weapon formulas, without rings, ammunition and runes.
    static std::vector<std::string> GetEligibleDropItems();
    /// The qualities that the current map's chapter allows.
    std::pair<BlueprintQuality, BlueprintQuality> GetQualityRangeByCurrentMap() const;
    static BlueprintQuality RollRareQuality(int min, int max);
    int GetPityCounter() const;
    int GetRemainingToPity() const;

private:
    RINGPATH_FIELDS(RareDropSystem, SaveModule)
};

} // namespace ringpath::game
