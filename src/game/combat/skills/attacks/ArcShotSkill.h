#pragma once

#include "game/combat/skills/DefaultAnimSkill.h"

namespace ringpath::game {

/// A missile thrown on an arc from the holder's centre, which strikes where it lands; a shot without a living target
/// shows nothing. Its subclasses give the missile and the share of defence it ignores.
class ArcShotSkill : public DefaultAnimSkill {
public:
    void CreateSkillRelease(float damage, Vector3 worldPos) override;

    /// Seconds of game time in the air.
    float flightDuration = 0.4f;
    float arcHeight = 1;

protected:
    ArcShotSkill(SkillReleasePrefabName missile, float scale, float flightDuration, float arcHeight);
    virtual float ArmorPenetration() const = 0;
    virtual void OnShot() {}

private:
    SkillReleasePrefabName missile;
    /// Of the holder's release scale.
    float scale;

    RINGPATH_FIELDS(ArcShotSkill, DefaultAnimSkill, flightDuration, arcHeight)
};

} // namespace ringpath::game
