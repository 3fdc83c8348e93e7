/*
 * Sends a single release at the target unless the strike misses.
 */
#include "game/combat/skills/attacks/GoatChargeSkill.h"

#include "game/combat/skills/CustomSkillReleaseData.h"

namespace ringpath::game {

RINGPATH_REGISTER(GoatChargeSkill)

void GoatChargeSkill::CreateSkillRelease(float damage, Vector3)
{
    if (MissedTarget(hitEffect, true))
        return;
    CustomSkillReleaseData data = MakeReleaseData(damage, hitEffect);
    // Added to the crit chance: 1 is certainty, whatever the holder's own chance.
    data.额外暴击概率增加 = 1;
    ReleaseTarget(data);
}

} // namespace ringpath::game
