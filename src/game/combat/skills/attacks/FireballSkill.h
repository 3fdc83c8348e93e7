#pragma once

#include "game/combat/skills/DefaultAnimSkill.h"

namespace ringpath::game {

/// A fireball thrown on an arc that lands on its target and ignores half its defence.
class FireballSkill : public DefaultAnimSkill {
public:
    void CreateSkillRelease(float damage, Vector3 worldPos) override;

    float armorIgnorePercent = 0.5f;
    /// Seconds of game time in the air.
    float flightDuration = 0.35f;
    float arcHeight = 0.8f;

private:
    RINGPATH_FIELDS(FireballSkill, DefaultAnimSkill, armorIgnorePercent, flightDuration, arcHeight)
};

} // namespace ringpath::game
