#pragma once

#include "game/combat/skills/DefaultAnimSkill.h"

namespace ringpath::game {

/// A tearing claw that hits harder and makes a body that survives the hit bleed for the hit's damage.
class BoneClawTearSkill : public DefaultAnimSkill {
public:
    float GetDamage() const override;

    float damageMultiplier = 1.5f;
    /// Rounds of the bleeding.
    int bleedDuration = 3;

protected:
    void OnStrikeBody(Ref<Body> body, float damage) override;

private:
    RINGPATH_FIELDS(BoneClawTearSkill, DefaultAnimSkill, damageMultiplier, bleedDuration)
};

} // namespace ringpath::game
