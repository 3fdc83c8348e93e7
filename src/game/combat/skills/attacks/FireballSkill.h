#pragma once

#include "game/combat/skills/attacks/ArcShotSkill.h"

namespace ringpath::game {

/// A fireball thrown on an arc that lands on its target and ignores half its defence; its own template shows the
/// blast.
class FireballSkill : public ArcShotSkill {
public:
    FireballSkill() : ArcShotSkill(SkillReleasePrefabName::fireballSkillRelease, 0.6f, 0.35f, 0.8f) {}

    float armorIgnorePercent = 0.5f;

protected:
    float ArmorPenetration() const override { return armorIgnorePercent; }
    void OnShot() override;

private:
    RINGPATH_FIELDS(FireballSkill, ArcShotSkill, armorIgnorePercent)
};

} // namespace ringpath::game
