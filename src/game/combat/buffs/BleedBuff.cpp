#include "game/combat/buffs/BleedBuff.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(BleedBuff)

namespace {

float BleedOf(float hitDamage)
{
    return std::max(hitDamage * BleedBuff::BLEED_RATIO, 1.0f);
}

} // namespace

std::string BleedBuff::BuffDescription() const
{
    if (remainingRounds > 0)
        return Format("流血 {0:F0}/回合 ({1}回合)", damagePerRound, remainingRounds);
    return Format("流血 {0:F0}/回合", damagePerRound);
}

void BleedBuff::OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage)
{
    Buff::OnInit(body, buffID, lifetime, damage);
    damagePerRound = BleedOf(damage);
}

void BleedBuff::OnAdd()
{
    Buff::OnAdd();
    负面Buff = true;
    真实伤害类型 = game::真实伤害类型::普通伤害;
    ListenToRounds();
}

void BleedBuff::ReFlush(Ref<Body> from, int, float lifeTime, float damage)
{
    fromBody = from;
    isFreshlyMade = false;
    remainingRounds = RoundHalfEven(lifeTime);
    damagePerRound = std::max(damagePerRound, BleedOf(damage));
}

void BleedBuff::OnHolderAction()
{
    if (damagePerRound <= 0)
        return;
    DealTickDamage(damagePerRound);
    if (--remainingRounds <= 0)
        RemoveFromHolder();
}

void BleedBuff::OnRemove()
{
    DetachAll();
    Buff::OnRemove();
}

} // namespace ringpath::game
