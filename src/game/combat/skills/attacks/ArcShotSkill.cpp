/*
 * Turns one shot into an arrow release, with the missile, its size and its armour penetration
 * taken from the subclass, unless MissedTarget ends the shot first.
 */
#include "game/combat/skills/attacks/ArcShotSkill.h"

#include "game/combat/skills/CustomSkillReleaseData.h"

namespace ringpath::game {

RINGPATH_REGISTER(ArcShotSkill)

ArcShotSkill::ArcShotSkill(SkillReleasePrefabName missile, float scale, float flightDuration, float arcHeight)
    : flightDuration(flightDuration), arcHeight(arcHeight), missile(missile), scale(scale)
{}

void ArcShotSkill::CreateSkillRelease(float damage, Vector3)
{
    if (MissedTarget(hitEffect, false))
        return;
    CustomSkillReleaseData data = MakeReleaseData(damage, hitEffect);
    data.skillReleasePrefabName = missile;
    data.scale = GetSkillReleaseScale() * scale;
    data.armorPenetration = ArmorPenetration();
    ReleaseArrow(data, flightDuration, arcHeight);
    // Reached only when the shot was not a miss.
    OnShot();
}

} // namespace ringpath::game
