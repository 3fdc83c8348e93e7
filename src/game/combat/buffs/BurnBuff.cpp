#include "game/combat/buffs/BurnBuff.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(BurnBuff)

std::string BurnBuff::BuffDescription() const
{
    if (remainingRounds > 0)
        return Format("点燃 {0:F0}点/回合 ({1}回合)", damagePerRound, remainingRounds);
    return Format("点燃 {0:F0}点/回合", damagePerRound);
}

void BurnBuff::OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage)
{
    Buff::OnInit(body, buffID, lifetime, damage);
    damagePerRound = std::max(damage, 1.0f);
}

void BurnBuff::OnAdd()
{
    Buff::OnAdd();
    负面Buff = true;
    真实伤害类型 = game::真实伤害类型::火;
    ListenToRounds();
    ListenToBattleEnd();
}

void BurnBuff::ReFlush(Ref<Body> from, int, float lifeTime, float damage)
{
    fromBody = from;
    // The application that made the burn gave its rounds and damage already.
    if (std::exchange(isFreshlyMade, false))
        return;
    remainingRounds += RoundHalfEven(lifeTime);
    damagePerRound += damage;
}

void BurnBuff::OnHolderAction()
{
    if (damagePerRound <= 0)
        return;
    DealTickDamage(damagePerRound);
    if (--remainingRounds <= 0)
        RemoveFromHolder();
    else
        AnnounceChange();
}

void BurnBuff::OnRemove()
{
    DetachAll();
    Buff::OnRemove();
}

} // namespace ringpath::game
