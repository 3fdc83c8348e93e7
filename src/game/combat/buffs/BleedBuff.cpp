/*
 * Turns the hit that caused the wound into a damage per round, which the base class then deals and
 * counts down.
 */
#include "game/combat/buffs/BleedBuff.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(BleedBuff)

namespace {

constexpr DamagePerRoundBuff::Kind bleed{"流血", "", /*announcesTicks=*/false};

float BleedOf(float hitDamage)
{
    // A hit of 50 bleeds for 15 a round; a hit of 2 would give 0.6 and is raised to 1.
    return std::max(hitDamage * BleedBuff::BLEED_RATIO, 1.0f);
}

} // namespace

BleedBuff::BleedBuff()
    : DamagePerRoundBuff(bleed, Traits{.countsRounds = true, .harmful = true, .damageKind = 真实伤害类型::普通伤害})
{}

void BleedBuff::OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage)
{
    Buff::OnInit(body, buffID, lifetime, damage);
    damagePerRound = BleedOf(damage);
}

void BleedBuff::ReFlush(Ref<Body> from, int, float lifeTime, float damage)
{
    fromBody = from;
    isFreshlyMade = false;
    // Replaces the rounds even when fewer. Nothing here adds up, so the application that made the
    // buff can pass through without being skipped.
    remainingRounds = RoundHalfEven(lifeTime);
    damagePerRound = std::max(damagePerRound, BleedOf(damage));
}

} // namespace ringpath::game
