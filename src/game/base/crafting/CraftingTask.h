#pragma once

#include "engine/core/Fields.h"
#include "game/config/BlueprintQuality.h"

#include <string>

namespace ringpath::game {

/// One product on its way at a station, from its start until its result is claimed. Saved field by field.
struct CraftingTask {
    /// The formula's ID, which is also the product's item name.
    std::string recipeId;
    /// Seconds.
    float totalTime = 0;
    float elapsedTime = 0;
    int resultCount = 1;
    BlueprintQuality quality = BlueprintQuality::Normal;
    /// Seconds of fuel the station must hold to admit the task; above 0, the task burns fuel while it runs.
    float fuelRequired = 0;
    RINGPATH_RECORD(CraftingTask, recipeId, totalTime, elapsedTime, resultCount, quality, fuelRequired)

    /// 0 to 1; 1 for a task without time.
    float Progress() const;
    /// Seconds, at least 0.
    float RemainingTime() const;
    bool IsComplete() const { return elapsedTime >= totalTime - 0.01f; }
    bool BurnsFuel() const { return fuelRequired > 0; }
    /// The recipe with the quality's suffix.
    std::string DisplayName() const;
};

} // namespace ringpath::game
