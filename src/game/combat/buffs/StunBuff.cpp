/*
 * Holds the length of a stun, never setting it below `MinDuration`, until `OnStunComplete` takes
 * the buff off.
 */
#include "game/combat/buffs/StunBuff.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(StunBuff)

StunBuff::StunBuff() : Buff(Traits{.endsWithBattle = true, .harmful = true, .control = true}) {}

void StunBuff::OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage)
{
    Buff::OnInit(body, buffID, lifetime, damage);
    stunDuration = std::max(lifetime, MinDuration);
}

void StunBuff::ReFlush(Ref<Body> from, int addLevel, float lifeTime, float)
{
    fromBody = from;
    level = addLevel;
    isFreshlyMade = false;
    // The newest application replaces the duration instead of extending it: 3 seconds followed by
    // 1.5 gives 1.5.
    stunDuration = std::max(lifeTime, MinDuration);
}

void StunBuff::OnStunComplete()
{
    RemoveFromHolder();
}

} // namespace ringpath::game
