#pragma once

#include "game/combat/skills/Skill.h"

namespace ringpath::game {

/// 卡咚咚's light of healing: restores a share of the holder's maximum health, never more than it misses.
class KaDongDongHealSkill : public Skill {
public:
    bool OnSkillDown(const BodyList& target, float& skillHoldTime) override;
    void OnSkillUp() override {}
    void OnSkillHold(const BodyList&) override {}
    void CreateSkillRelease(float, Vector3) override {}

    /// 0.1 is a tenth of the maximum.
    float healPercent = 0.1f;

private:
    RINGPATH_FIELDS(KaDongDongHealSkill, Skill, healPercent)
};

} // namespace ringpath::game
