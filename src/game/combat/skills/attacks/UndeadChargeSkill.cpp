/*
 * Multiplies the holder's attack and releases it at the target with a large share of defence
 * ignored, unless the strike misses.
 */
#include "game/combat/skills/attacks/UndeadChargeSkill.h"

#include "game/combat/skills/CustomSkillReleaseData.h"

namespace ringpath::game {

RINGPATH_REGISTER(UndeadChargeSkill)

float UndeadChargeSkill::GetDamage() const
{
    return HolderAttack() * damageMultiplier;
}

void UndeadChargeSkill::CreateSkillRelease(float damage, Vector3)
{
    if (MissedTarget(hitEffect, true))
        return;
    CustomSkillReleaseData data = MakeReleaseData(damage, hitEffect);
    // The default 0.7 leaves 30% of the defence to count.
    data.armorPenetration = armorPenetration;
    ReleaseTarget(data);
}

} // namespace ringpath::game
