#pragma once

#include "game/exploration/MapUnlockSystem.h"
#include "game/exploration/blocks/MapBlock.h"

#include <string_view>

namespace ringpath::game {

/// The block on the loop's start where the expedition's progress is recorded: in a sub-map it leads back to the main
/// map; on a main map it unlocks deeper layers, the boss and follow-up maps, marks the three towers and records the
/// highest floors, then lets an automatic exploration run on or opens the evacuation screen.
class EvacPoint : public MapBlock {
public:
    /// The map unlocks read the same flags.
    static constexpr auto ThreeTowerMaps = MapUnlockSystem::ThreeTowerMaps;
    static constexpr std::string_view TOWER_CLEARED_PREFIX = MapUnlockSystem::TOWER_CLEARED_PREFIX;

    /// The floor up to which an endless map's walk goes on without stopping here; 0 for none. Process-wide.
    static void SetAutoExploreTarget(int targetFloor);
    static void ClearAutoExploreTarget();
    static int AutoExploreTargetFloor();

    Task HeroEnter(Ref<Hero> hero) override;

    void CheckLayerUnlock(Ref<MapController> mapCtrl);
    /// Also records an endless map's highest floor, and is then false.
    bool IsLastDepth();
    void CheckThreeTowersUnlock(std::string_view clearedMapName);
    /// Leaves the map with the loot: back to the main map from a sub-map, else home.
    void Evac();

private:
    RINGPATH_FIELDS(EvacPoint, MapBlock)
};

} // namespace ringpath::game
