#pragma once

#include "engine/core/Enum.h"

namespace ringpath::game {

/// How a kill counts in the hero's records and experience.
enum class MonsterType { Normal = 0, Elite = 1, Boss = 2 };
RINGPATH_ENUM(MonsterType, Normal, Elite, Boss)

} // namespace ringpath::game
