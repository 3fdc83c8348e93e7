#pragma once

#include "game/combat/skills/Skill.h"

namespace ringpath::game {

/// A plain strike for the battle tests: it takes or refuses the press as told, deals true damage to its first target
/// when pressed, and counts its presses, holds and releases.
class FixtureStrike : public Skill {
public:
    bool OnSkillDown(const BodyList& target, float& skillHoldTime) override;
    void OnSkillHold(const BodyList&) override { ++holds; }
    void OnSkillUp() override { ++ups; }
    void CreateSkillRelease(float, Vector3) override {}

    bool accept = true;
    float holdTime = 0.2f;
    float damage = 10;
    int tries = 0, downs = 0, holds = 0, ups = 0;

private:
    RINGPATH_FIELDS(FixtureStrike, Skill, accept, holdTime, damage)
};

} // namespace ringpath::game
