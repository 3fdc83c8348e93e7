#pragma once

#include "engine/core/Enum.h"

namespace ringpath::game {

/// What a body is doing; `Special` is acting a skill.
enum class HeroState { Idle = 0, Run = 1, Special = 2, Stiff = 3, Death = 4 };
RINGPATH_ENUM(HeroState, Idle, Run, Special, Stiff, Death)

} // namespace ringpath::game
