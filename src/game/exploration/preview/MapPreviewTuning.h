#pragma once

#include "engine/scene/Asset.h"

namespace ringpath::game {

/// The values that shape a map's laps: how many resource points, camps and boxes stand on each stage, how drops grow
/// with depth and how often a box is a weapon box.
struct MapPreviewTuningValues {
    float outerResourceBaseRate = 0.05f;
    float innerResourceBaseRate = 0.08f;
    float resourceDepthGain = 0.01f;
    int outerResourceMin = 0, outerResourceMax = 0;
    int innerResourceMin = 0, innerResourceMax = 0;

    int entranceMonsterMin = 1, entranceMonsterMax = 2;
    int shallowMonsterMin = 2, shallowMonsterMax = 3;
    int centerMonsterMin = 3, centerMonsterMax = 5;
    int deepMonsterMin = 4, deepMonsterMax = 6;
    float monsterDepthAddEveryN = 12;

    int entranceBoxMin = 1, entranceBoxMax = 2;
    int shallowBoxMin = 1, shallowBoxMax = 2;
    int centerBoxMin = 2, centerBoxMax = 3;
    int deepBoxMin = 2, deepBoxMax = 3;
    float boxDepthAddEveryN = 18;

    // Rolls per box; kept for the tuning files, no rule reads them.
    int entranceRollMin = 0, entranceRollMax = 1;
    int shallowRollMin = 1, shallowRollMax = 2;
    int centerRollMin = 1, centerRollMax = 2;
    int deepRollMin = 1, deepRollMax = 3;
    int extraRollEveryNDepth = 25;

    float dropDepthGrowthRate = 0.03f;
    /// Scales resource and box amounts; a fractional result becomes one of its two neighbours at random.
    float globalDropMultiplier = 0.4f;
    /// The greatest share of free path cells that camps and boxes take together.
    float maxPathUsageRatio = 0.4f;

    /// The last lap of a map that is no boss map gets at least one box, and its first box is a weapon box.
    bool guaranteedWeaponBoxOnLastLayer = true;
    float entranceWeaponBoxChance = 0.05f;
    float shallowWeaponBoxChance = 0.1f;
    float centerWeaponBoxChance = 0.15f;
    float deepWeaponBoxChance = 0.2f;
};

/// A tuning asset; a map may carry its own (`MapConfig.tuningConfig`). A new one holds the defaults.
class MapPreviewTuningConfig : public Asset, public MapPreviewTuningValues {
public:
    RINGPATH_FIELDS(MapPreviewTuningConfig, Asset, outerResourceBaseRate, innerResourceBaseRate, resourceDepthGain,
                    outerResourceMin, outerResourceMax, innerResourceMin, innerResourceMax, entranceMonsterMin,
                    entranceMonsterMax, shallowMonsterMin, shallowMonsterMax, centerMonsterMin, centerMonsterMax,
                    deepMonsterMin, deepMonsterMax, monsterDepthAddEveryN, entranceBoxMin, entranceBoxMax,
                    shallowBoxMin, shallowBoxMax, centerBoxMin, centerBoxMax, deepBoxMin, deepBoxMax, boxDepthAddEveryN,
                    entranceRollMin, entranceRollMax, shallowRollMin, shallowRollMax, centerRollMin, centerRollMax,
                    deepRollMin, deepRollMax, extraRollEveryNDepth, dropDepthGrowthRate, globalDropMultiplier,
                    maxPathUsageRatio, guaranteedWeaponBoxOnLastLayer, entranceWeaponBoxChance, shallowWeaponBoxChance,
                    centerWeaponBoxChance, deepWeaponBoxChance)
};

/// The tuning that one generation uses: an asset's values with the few that would break a rule clamped.
struct MapPreviewTuningRuntime : MapPreviewTuningValues {
    /// The defaults without an asset.
    static MapPreviewTuningRuntime FromConfig(const MapPreviewTuningConfig* config);
    static const MapPreviewTuningRuntime Default;
};

} // namespace ringpath::game
