#pragma once

#include "game/combat/skills/DefaultAnimSkill.h"

namespace ringpath::game {

/// A bone spike that hits harder and ignores a share of the target's defence.
class BoneSpikeSkill : public DefaultAnimSkill {
public:
    float GetDamage() const override;
    void CreateSkillRelease(float damage, Vector3 worldPos) override;

    float damageMultiplier = 1.5f;
    /// The share of defence ignored.
    float armorPenetration = 0.3f;

private:
    RINGPATH_FIELDS(BoneSpikeSkill, DefaultAnimSkill, damageMultiplier, armorPenetration)
};

} // namespace ringpath::game
