#include "EffectBattle.h"

#include "game/combat/Body.h"
#include "game/combat/Character.h"

namespace ringpath::game {

RINGPATH_REGISTER(FixtureHit)

bool FixtureHit::OnSkillDown(const BodyList& target, float& skillHoldTime)
{
    skillHoldTime = 0.2f;
    cd.Flush();
    if (const Ref<SkillReleasePool> pool = SkillReleasePool::singleton(); pool && !target.empty() && target.front())
        pool->SimpleTargetAttack(self, this, target.front(), self->character()->data.Attack(), 0,
                                 GraphicEffectName::hitDefault, 0);
    return true;
}

} // namespace ringpath::game
