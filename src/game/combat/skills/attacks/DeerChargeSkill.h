#pragma once

#include "game/combat/skills/DefaultAnimSkill.h"

namespace ringpath::game {

/// The deer's antler charge: one hit for a multiple of the attack.
class DeerChargeSkill : public DefaultAnimSkill {
public:
    float GetDamage() const override;

    float damageMultiplier = 2;

private:
    RINGPATH_FIELDS(DeerChargeSkill, DefaultAnimSkill, damageMultiplier)
};

} // namespace ringpath::game
