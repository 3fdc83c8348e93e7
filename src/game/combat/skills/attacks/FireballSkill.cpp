/*
 * Turns a cast into an arcing release, using the damage passed in and its own prefab, size and
 * defence share.
 */
#include "game/combat/skills/attacks/FireballSkill.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/skills/CustomSkillReleaseData.h"

namespace ringpath::game {

RINGPATH_REGISTER(FireballSkill)

void FireballSkill::CreateSkillRelease(float damage, Vector3)
{
    // A miss ends here, so neither the release nor the log follows.
    if (MissedTarget(hitEffect, false))
        return;
    CustomSkillReleaseData data = MakeReleaseData(damage, hitEffect);
    data.skillReleasePrefabName = SkillReleasePrefabName::fireballSkillRelease;
    data.scale = GetSkillReleaseScale() * 0.6f;
    data.armorPenetration = armorIgnorePercent;
    ReleaseArrow(data, flightDuration, arcHeight);
    // The share 0.5 is logged as 50%.
    Log::Info(Format("🔥 火球术：无视{0}%防御", armorIgnorePercent * 100));
}

} // namespace ringpath::game
