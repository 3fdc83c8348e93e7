/*
 * Scales the holder's attack into the hit and adds the bleeding to the body struck.
 */
#include "game/combat/skills/attacks/BoneClawTearSkill.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"

namespace ringpath::game {

RINGPATH_REGISTER(BoneClawTearSkill)

float BoneClawTearSkill::GetDamage() const
{
    // An attack of 100 gives 150 by default, and no holder gives 0.
    return HolderAttack() * damageMultiplier;
}

void BoneClawTearSkill::OnStrikeBody(Ref<Body> body, float damage)
{
    body->AddBuff(self, BuffID::流血, 1, static_cast<float>(bleedDuration), damage);
    Log::Info(Format("🩸 骨爪撕裂：{0} 被施加流血，持续{1}回合", body->BodyName(), bleedDuration));
}

} // namespace ringpath::game
