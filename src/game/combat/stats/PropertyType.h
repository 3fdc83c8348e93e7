#pragma once

#include "engine/core/Enum.h"

namespace ringpath::game {

/// The kinds of stat that a body has. Authored body data stores the numbers, so they never change.
enum class PropertyType {
    MaxHealth = 0,
    Attack = 1,
    /// Critical-hit chance in percent points.
    Crit = 2,
    /// Points taken off every hit.
    Defense = 3,
    /// 10 is the neutral speed.
    AttackSpeed = 4,
    /// Damage returned to an attacker.
    Thorns = 5,
    /// The multiplier of a critical hit; 2 doubles it.
    CritDamageRatio = 6,
    /// Turned into a chance by a curve.
    Dodge = 7,
};
RINGPATH_ENUM(PropertyType, MaxHealth, Attack, Crit, Defense, AttackSpeed, Thorns, CritDamageRatio, Dodge)

} // namespace ringpath::game
