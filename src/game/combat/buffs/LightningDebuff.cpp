/*
 * Collects lightning points from successive applications and shows the sum as both
 * `lightningValue` and `level`.
 */
#include "game/combat/buffs/LightningDebuff.h"

#include "engine/core/Format.h"

namespace ringpath::game {

RINGPATH_REGISTER(LightningDebuff)

LightningDebuff::LightningDebuff() : Buff(Traits{.endsWithBattle = true, .harmful = true}) {}

std::string LightningDebuff::BuffDescription() const
{
    return Format("雷电({0})", lightningValue);
}

void LightningDebuff::OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage)
{
    Buff::OnInit(body, buffID, lifetime, damage);
    // Starting from 0 leaves `ReFlush` as the one place here that adds points.
    lightningValue = 0;
}

void LightningDebuff::ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage)
{
    Buff::ReFlush(from, addLevel, lifeTime, damage);
    lightningValue += RoundHalfEven(damage);
    // Set after the base call, so `level` ends up holding the points: damage 3 and then 4.5 give 3
    // + 4 = 7, as halves round to even.
    level = lightningValue;
    AnnounceChange();
}

} // namespace ringpath::game
