#pragma once

#include "engine/core/Enum.h"

namespace ringpath::game {

/// The four stations with a crafting queue. Saves hold the number.
enum class CraftingStationType : int { Campfire, Workbench, EquipBench, Furnace };
RINGPATH_ENUM(CraftingStationType, Campfire, Workbench, EquipBench, Furnace)

} // namespace ringpath::game
