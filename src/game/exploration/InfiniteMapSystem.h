#pragma once

#include "engine/core/Vector.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ringpath::game {

class MapConfig;
class MapPreviewResult;
class MapPreviewTuningConfig;

/// The endless map's floors and records. It lives for the whole process. A save module of the slot.
/// TODO(#15): the system itself; until then it is absent, and creating it makes nothing.
class InfiniteMapSystem {
public:
    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate() {}
    /// The process's endless-map system, or none while it does not exist.
    static InfiniteMapSystem* Instance() { return nullptr; }

    /// The highest floor reached on the map; 0 without a record.
    int GetHighestFloor(std::string_view /*mapName*/) const { return 0; }
    /// The start floors that the portal offers: 1, then those unlocked as entries.
    std::vector<int> GetUnlockedEntryFloors(std::string_view /*mapName*/) const { return {1}; }
    /// Records the floor when it is the map's highest so far.
    void UpdateHighestFloor(std::string_view /*mapName*/, int /*floor*/) {}

    static bool IsInfiniteMap(const MapConfig* map);
    /// Every `interval`-th floor, from 1.
    static bool IsBossFloor(int floor, int interval) { return interval > 0 && floor > 0 && floor % interval == 0; }
    /// The share of their health that the endless map's bosses keep: 30 % and one more for each floor.
    static float CalculateBossScalePercent(int floor) { return 0.3f + 0.01f * static_cast<float>(floor); }

    /// How the enemies of a floor are dressed: the chance to wear anything and how many pieces.
    struct EquipmentConfig {
        float chance = 1;
        int minCount = 1;
        int maxCount = 1;
    };
    static EquipmentConfig GetEquipmentConfig(int floor);
    /// The lowest quality that an enemy's piece has on the floor, as a quality's number.
    static int GetMinEquipmentQuality(int floor);
    /// The plan of an endless map's floor; none while the system is absent, and then the map generator plans the
    /// floor as an ordinary lap.
    /// TODO(#15): the endless floors' own layout.
    static std::shared_ptr<MapPreviewResult> GeneratePreview(const MapConfig& /*map*/, int /*loopDepth*/, int /*seed*/,
                                                             const MapPreviewTuningConfig* /*tuningConfig*/,
                                                             std::optional<Vector2Int> /*evacCoordinate*/)
    {
        return nullptr;
    }
};

} // namespace ringpath::game
