#pragma once

#include "game/combat/skills/DefaultAnimSkill.h"

namespace ringpath::game {

/// A blow for a multiple of the attack that ignores a share of the target's defence; its subclasses give the
/// numbers.
class PiercingChargeSkill : public DefaultAnimSkill {
public:
    float GetDamage() const override;
    void CreateSkillRelease(float damage, Vector3 worldPos) override;

    float damageMultiplier = 1;
    /// The share of defence ignored.
    float armorPenetration = 0;

protected:
    PiercingChargeSkill(float damageMultiplier, float armorPenetration);

private:
    RINGPATH_FIELDS(PiercingChargeSkill, DefaultAnimSkill, damageMultiplier, armorPenetration)
};

} // namespace ringpath::game
