#pragma once

#include "game/combat/skills/DefaultAnimSkill.h"

namespace ringpath::game {

/// An arrow shot on an arc that pierces a little of the target's defence.
class PrecisionShotSkill : public DefaultAnimSkill {
public:
    void CreateSkillRelease(float damage, Vector3 worldPos) override;

    /// In percent of the defence.
    int armorPenetrationValue = 2;
    /// Seconds of game time in the air.
    float flightDuration = 0.4f;
    float arcHeight = 1.2f;

private:
    RINGPATH_FIELDS(PrecisionShotSkill, DefaultAnimSkill, armorPenetrationValue, flightDuration, arcHeight)
};

} // namespace ringpath::game
