/*
 * Scales the holder's attack and releases a target strike that carries the armour penetration,
 * unless MissedTarget ends it first.
 */
#include "game/combat/skills/attacks/BoneSpikeSkill.h"

#include "game/combat/skills/CustomSkillReleaseData.h"

namespace ringpath::game {

RINGPATH_REGISTER(BoneSpikeSkill)

float BoneSpikeSkill::GetDamage() const
{
    // An attack of 80 gives 120 by default.
    return HolderAttack() * damageMultiplier;
}

void BoneSpikeSkill::CreateSkillRelease(float damage, Vector3)
{
    if (MissedTarget(hitEffect, true))
        return;
    CustomSkillReleaseData data = MakeReleaseData(damage, hitEffect);
    data.armorPenetration = armorPenetration;
    ReleaseTarget(data);
}

} // namespace ringpath::game
