/*
 * Wraps the default strike with an effect on the caster and adds a slow through the strike hook.
 */
#include "game/combat/skills/attacks/PiercingWhistleSkill.h"

#include "game/combat/Body.h"

namespace ringpath::game {

RINGPATH_REGISTER(PiercingWhistleSkill)

float PiercingWhistleSkill::GetDamage() const
{
    return HolderAttack() * damageMultiplier;
}

void PiercingWhistleSkill::CreateSkillRelease(float damage, Vector3 worldPos)
{
    PlayEffectAtSelf(self, selfEffect, selfEffectScale, true);
    DefaultAnimSkill::CreateSkillRelease(damage, worldPos);
}

void PiercingWhistleSkill::OnStrikeBody(Ref<Body> body, float)
{
    // Level and rounds come from the fields alone; the damage dealt plays no part.
    body->AddBuff(self, BuffID::减速, slowLevel, static_cast<float>(slowDuration), 0);
}

} // namespace ringpath::game
