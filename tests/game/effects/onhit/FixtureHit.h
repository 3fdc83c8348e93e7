#pragma once

#include "game/combat/skills/Skill.h"

namespace ringpath::game {

/// A plain blow for the effects' battle tests: when pressed it strikes its first target through the whole hit
/// pipeline (crit, dodge, the effects' hooks, defence), with the attacker's attack as the release's damage.
class FixtureHit : public Skill {
public:
    bool OnSkillDown(const BodyList& target, float& skillHoldTime) override;
    void OnSkillHold(const BodyList&) override {}
    void OnSkillUp() override {}
    void CreateSkillRelease(float, Vector3) override {}

    float holdTime = 0.2f;
    /// Marks splash and thorn hits when above 0.
    int depth = 0;

private:
    RINGPATH_FIELDS(FixtureHit, Skill, holdTime, depth)
};

} // namespace ringpath::game
