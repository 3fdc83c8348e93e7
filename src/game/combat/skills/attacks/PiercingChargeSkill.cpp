/*
 * Scales the attack into damage and, when the strike does not miss, hands it to the target with
 * the skill's own defence share attached.
 */
#include "game/combat/skills/attacks/PiercingChargeSkill.h"

#include "game/combat/skills/CustomSkillReleaseData.h"

namespace ringpath::game {

RINGPATH_REGISTER(PiercingChargeSkill)

PiercingChargeSkill::PiercingChargeSkill(float damageMultiplier, float armorPenetration)
    : damageMultiplier(damageMultiplier), armorPenetration(armorPenetration)
{}

float PiercingChargeSkill::GetDamage() const
{
    return HolderAttack() * damageMultiplier;
}

void PiercingChargeSkill::CreateSkillRelease(float damage, Vector3)
{
    if (MissedTarget(hitEffect, true))
        return;
    CustomSkillReleaseData data = MakeReleaseData(damage, hitEffect);
    // A share, so 0.3 stands for 30% of the defence; the default 0 ignores none.
    data.armorPenetration = armorPenetration;
    ReleaseTarget(data);
}

} // namespace ringpath::game
