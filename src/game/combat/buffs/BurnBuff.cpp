/*
 * Lets repeated burns add up in both rounds and damage, while the base class deals the ticks.
 */
#include "game/combat/buffs/BurnBuff.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(BurnBuff)

namespace {

constexpr DamagePerRoundBuff::Kind burn{"点燃", "点", /*announcesTicks=*/true};

} // namespace

BurnBuff::BurnBuff()
    : DamagePerRoundBuff(
          burn, Traits{.countsRounds = true, .endsWithBattle = true, .harmful = true, .damageKind = 真实伤害类型::火})
{}

void BurnBuff::OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage)
{
    Buff::OnInit(body, buffID, lifetime, damage);
    // At least 1, because the base skips an action with no damage and would not count its round
    // either.
    damagePerRound = std::max(damage, 1.0f);
}

void BurnBuff::ReFlush(Ref<Body> from, int, float lifeTime, float damage)
{
    fromBody = from;
    // The application that made the burn gave its rounds and damage already.
    if (std::exchange(isFreshlyMade, false))
        return;
    // With 2 rounds left at 5 damage, an application of 3 rounds at 4 gives 5 rounds at 9.
    remainingRounds += RoundHalfEven(lifeTime);
    damagePerRound += damage;
}

} // namespace ringpath::game
