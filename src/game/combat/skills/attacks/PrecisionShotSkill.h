#pragma once

#include "game/combat/skills/attacks/ArcShotSkill.h"

namespace ringpath::game {

/// An arrow shot on an arc that pierces a little of the target's defence.
class PrecisionShotSkill : public ArcShotSkill {
public:
    PrecisionShotSkill() : ArcShotSkill(SkillReleasePrefabName::arrowSkillRelease, 0.5f, 0.4f, 1.2f) {}

    /// In percent of the defence.
    int armorPenetrationValue = 2;

protected:
    float ArmorPenetration() const override { return static_cast<float>(armorPenetrationValue) / 100; }

private:
    RINGPATH_FIELDS(PrecisionShotSkill, ArcShotSkill, armorPenetrationValue)
};

} // namespace ringpath::game
