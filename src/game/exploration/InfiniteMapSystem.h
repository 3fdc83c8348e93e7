#pragma once

#include "engine/core/Vector.h"

#include <memory>
#include <optional>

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
