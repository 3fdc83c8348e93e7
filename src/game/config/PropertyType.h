#pragma once

#include "engine/core/Enum.h"

namespace ringpath::game {

/// The stats of a body.
enum class PropertyType { MaxHealth, Attack, Crit, Defense, AttackSpeed, Thorns, CritDamageRatio, Dodge };
RINGPATH_ENUM(PropertyType, MaxHealth, Attack, Crit, Defense, AttackSpeed, Thorns, CritDamageRatio, Dodge)

} // namespace ringpath::game
