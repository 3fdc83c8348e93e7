/*
 * Heals the holder at once when the skill goes down, and restarts the cooldown only when there is
 * something to heal.
 */
#include "game/combat/skills/support/KaDongDongHealSkill.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(KaDongDongHealSkill)

bool KaDongDongHealSkill::OnSkillDown(const BodyList&, float& skillHoldTime)
{
    skillHoldTime = skillInfo.castTime;
    if (!self || !cd.isCountdownOver())
        return false;
    // At 100 maximum and 95 current health, the smaller of 10 and 5 heals 5.
    const float heal = std::min(self->MaxHealth() * healPercent, self->MaxHealth() - self->CurrentHealth());
    // At full health the cast fails before the cooldown is flushed, so the skill stays ready.
    if (heal <= 0)
        return false;
    cd.Flush();
    self->character()->RecoverHealth(heal, true, self);
    Log::Info(Format("💚 卡咚咚释放治愈之光，回复{0:F0}生命（{1}%最大生命）", heal, healPercent * 100));
    return true;
}

} // namespace ringpath::game
