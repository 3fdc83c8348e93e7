#pragma once

#include "game/combat/skills/DefaultAnimSkill.h"

namespace ringpath::game {

/// A shrill whistle that hits harder and slows a body that survives it.
class PiercingWhistleSkill : public DefaultAnimSkill {
public:
    float GetDamage() const override;
    void CreateSkillRelease(float damage, Vector3 worldPos) override;

    float damageMultiplier = 1.2f;
    int slowLevel = 3;
    /// Rounds of the slow.
    int slowDuration = 3;
    /// Shown at the caster's feet at every whistle, hit or miss.
    GraphicEffectName selfEffect = GraphicEffectName::hit_刺耳哨声;
    float selfEffectScale = 1;

protected:
    void OnStrikeBody(Ref<Body> body, float damage) override;

private:
    RINGPATH_FIELDS(PiercingWhistleSkill, DefaultAnimSkill, damageMultiplier, slowLevel, slowDuration, selfEffect,
                    selfEffectScale)
};

} // namespace ringpath::game
