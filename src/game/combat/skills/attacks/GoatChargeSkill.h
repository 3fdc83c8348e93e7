#pragma once

#include "game/combat/skills/DefaultAnimSkill.h"

namespace ringpath::game {

/// The goat's charge: an ordinary hit that is always critical.
class GoatChargeSkill : public DefaultAnimSkill {
public:
    void CreateSkillRelease(float damage, Vector3 worldPos) override;

private:
    RINGPATH_FIELDS(GoatChargeSkill, DefaultAnimSkill)
};

} // namespace ringpath::game
