/*
 * Shoots an arrow with the damage passed in, at half the usual release scale, unless the target is
 * missed.
 */
#include "game/combat/skills/attacks/PrecisionShotSkill.h"

#include "game/combat/skills/CustomSkillReleaseData.h"

namespace ringpath::game {

RINGPATH_REGISTER(PrecisionShotSkill)

void PrecisionShotSkill::CreateSkillRelease(float damage, Vector3)
{
    if (MissedTarget(hitEffect, false))
        return;
    CustomSkillReleaseData data = MakeReleaseData(damage, hitEffect);
    data.skillReleasePrefabName = SkillReleasePrefabName::arrowSkillRelease;
    data.scale = GetSkillReleaseScale() * 0.5f;
    // The cast comes first because whole-number division would turn 2 / 100 into 0 instead of
    // 0.02.
    data.armorPenetration = static_cast<float>(armorPenetrationValue) / 100;
    ReleaseArrow(data, flightDuration, arcHeight);
}

} // namespace ringpath::game
