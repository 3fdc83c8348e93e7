#pragma once

#include "game/config/MapConfig.h"

namespace ringpath::game {

/// The endless map's floors and records. It lives for the whole process. A save module of the slot.
/// TODO(#15): the system itself; until then it is absent, and creating it makes nothing.
class InfiniteMapSystem {
public:
    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate() {}
    /// A map without a bottom; false for none.
    static bool IsInfiniteMap(Ref<MapConfig> config) { return config && config->isInfiniteMap; }
};

} // namespace ringpath::game
