#pragma once

#include "engine/core/Ref.h"

namespace ringpath::game {

class MapConfig;

/// One map that the portal lists, with the unlocks of its entries. A value, copied wherever it goes.
struct PortalMapEntry {
    Ref<MapConfig> config;
    bool unlocked = true;
    bool midLayerUnlocked = false;
    bool deepLayerUnlocked = false;
    /// Always false for a map that is itself a boss map.
    bool bossUnlocked = false;
};

} // namespace ringpath::game
