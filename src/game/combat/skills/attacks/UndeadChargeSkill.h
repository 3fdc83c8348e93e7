#pragma once

#include "game/combat/skills/DefaultAnimSkill.h"

namespace ringpath::game {

/// An undead charge that hits harder and ignores most of the target's defence.
class UndeadChargeSkill : public DefaultAnimSkill {
public:
    float GetDamage() const override;
    void CreateSkillRelease(float damage, Vector3 worldPos) override;

    float damageMultiplier = 2;
    /// The share of defence ignored.
    float armorPenetration = 0.7f;

private:
    RINGPATH_FIELDS(UndeadChargeSkill, DefaultAnimSkill, damageMultiplier, armorPenetration)
};

} // namespace ringpath::game
