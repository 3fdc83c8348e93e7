/*
 * Derives a task's progress, remaining seconds and shown name from its stored fields.
 */
#include "game/base/crafting/CraftingTask.h"

#include <algorithm>

namespace ringpath::game {

float CraftingTask::Progress() const
{
    // The test prevents a division by zero; 3 of 12 seconds gives 0.25.
    return totalTime > 0 ? std::clamp(elapsedTime / totalTime, 0.0f, 1.0f) : 1.0f;
}

float CraftingTask::RemainingTime() const
{
    return std::max(0.0f, totalTime - elapsedTime);
}

std::string CraftingTask::DisplayName() const
{
    return recipeId + BlueprintQualityHelper::GetQualitySuffix(quality);
}

} // namespace ringpath::game
