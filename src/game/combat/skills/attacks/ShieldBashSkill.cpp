/*
 * Adds a level 1 weakness to the struck body through the strike hook and logs it.
 */
#include "game/combat/skills/attacks/ShieldBashSkill.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"

namespace ringpath::game {

RINGPATH_REGISTER(ShieldBashSkill)

void ShieldBashSkill::OnStrikeBody(Ref<Body> body, float)
{
    // stunDuration counts rounds of 虚弱; no stun is applied here.
    body->AddBuff(self, BuffID::虚弱, 1, static_cast<float>(stunDuration), 0);
    Log::Info(Format("🛡️ 盾击：虚弱目标{0}回合", stunDuration));
}

} // namespace ringpath::game
