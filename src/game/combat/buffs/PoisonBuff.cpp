/*
 * Runs poison on a single number, `poisonStacks`, which is the next tick's damage as well as the
 * time left.
 */
#include "game/combat/buffs/PoisonBuff.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(PoisonBuff)

PoisonBuff::PoisonBuff()
    : Buff(Traits{.countsRounds = true, .endsWithBattle = true, .harmful = true, .damageKind = 真实伤害类型::毒})
{}

std::string PoisonBuff::BuffDescription() const
{
    return Format("中毒 {0}层", poisonStacks);
}

void PoisonBuff::OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage)
{
    Buff::OnInit(body, buffID, lifetime, damage);
    // At least one stack is given, even when the damage rounds to 0, as 0.4 does.
    poisonStacks = std::max(RoundHalfEven(damage), 1);
}

void PoisonBuff::ReFlush(Ref<Body> from, int, float, float damage)
{
    fromBody = from;
    // The application that made the poison gave its stacks already.
    if (!std::exchange(isFreshlyMade, false))
        poisonStacks += std::max(RoundHalfEven(damage), 1);
}

void PoisonBuff::OnHolderAction()
{
    if (poisonStacks <= 0)
        return;
    // The halving uses the count that was dealt, whatever the tick's events do to the field.
    // Integer division makes 5 stacks deal 5, 2 and 1, and the buff then leaves.
    const int before = poisonStacks;
    DealTickDamage(static_cast<float>(before));
    poisonStacks = before / 2;
    if (before < 2)
        RemoveFromHolder();
    else
        AnnounceChange();
}

} // namespace ringpath::game
