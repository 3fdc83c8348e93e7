#include "game/combat/buffs/StunBuff.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(StunBuff)

void StunBuff::OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage)
{
    Buff::OnInit(body, buffID, lifetime, damage);
    stunDuration = std::max(lifetime, MinDuration);
}

void StunBuff::OnAdd()
{
    Buff::OnAdd();
    负面Buff = true;
    控制Buff = true;
    ListenToBattleEnd();
}

void StunBuff::ReFlush(Ref<Body> from, int addLevel, float lifeTime, float)
{
    fromBody = from;
    level = addLevel;
    isFreshlyMade = false;
    stunDuration = std::max(lifeTime, MinDuration);
}

void StunBuff::OnStunComplete()
{
    RemoveFromHolder();
}

void StunBuff::OnRemove()
{
    DetachAll();
    Buff::OnRemove();
}

} // namespace ringpath::game
