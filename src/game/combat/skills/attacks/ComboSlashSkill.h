#pragma once

#include "game/combat/skills/DefaultAnimSkill.h"

namespace ringpath::game {

/// Several slashes at one "act" event, each a release of its own; only the first can provoke thorns.
class ComboSlashSkill : public DefaultAnimSkill {
public:
    float GetDamage() const override;
    void OnAttackEvent(const engine::TrackEntry& trackEntry, const engine::AnimationEvent& e) override;

    int hitCount = 2;
    /// The share of the attack that each slash deals.
    float damagePerHit = 0.7f;
    /// The slash being made, from 1.
    int currentHit = 0;

private:
    void ComboHit(int index, float damage, Vector3 aim);

private:
    RINGPATH_FIELDS(ComboSlashSkill, DefaultAnimSkill, hitCount, damagePerHit)
};

} // namespace ringpath::game
