// The tuning values of the map generator.
#include "game/exploration/preview/MapPreviewTuning.h"

#include <algorithm>

namespace ringpath::game {
RINGPATH_REGISTER(MapPreviewTuningConfig)

const MapPreviewTuningRuntime MapPreviewTuningRuntime::Default{};

// A null asset is a normal input and yields the defaults unclamped.
MapPreviewTuningRuntime MapPreviewTuningRuntime::FromConfig(const MapPreviewTuningConfig* config)
{
    MapPreviewTuningRuntime tuning;
    if (!config)
        return tuning;
    // The cast assigns just the shared base, so a value added to that struct is copied without a
    // change here.
    static_cast<MapPreviewTuningValues&>(tuning) = *config;
    // From here on, values below a floor are raised to it: 0 becomes 1, while 25 stays 25.
    tuning.extraRollEveryNDepth = std::max(1, tuning.extraRollEveryNDepth);
    tuning.globalDropMultiplier = std::max(0.0f, tuning.globalDropMultiplier);
    tuning.boxDepthAddEveryN = std::max(1.0f, tuning.boxDepthAddEveryN);
    tuning.monsterDepthAddEveryN = std::max(1.0f, tuning.monsterDepthAddEveryN);
    tuning.dropDepthGrowthRate = std::max(0.0001f, tuning.dropDepthGrowthRate);
    // Bounded on both sides: 0.05 becomes 0.1 and 1.5 becomes 1.
    tuning.maxPathUsageRatio = std::clamp(tuning.maxPathUsageRatio, 0.1f, 1.0f);
    return tuning;
}

} // namespace ringpath::game
