/*
 * Answers a press of the strike: tries counts even a refused one, while downs, the cooldown flush
 * and the damage follow only an accepted one.
 */
#include "BattleFixtureSkill.h"

#include "game/combat/Body.h"
#include "game/combat/Character.h"

namespace ringpath::game {

RINGPATH_REGISTER(FixtureStrike)

bool FixtureStrike::OnSkillDown(const BodyList& target, float& skillHoldTime)
{
    skillHoldTime = holdTime;
    ++tries;
    if (!accept)
        return false;
    ++downs;
    cd.Flush();
    if (!target.empty() && target.front() && damage > 0)
        target.front()->character()->GetTrueDamage(self, BuffID::none, damage, 真实伤害类型::特殊);
    return true;
}

} // namespace ringpath::game
