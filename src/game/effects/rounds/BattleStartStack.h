#pragma once

#include "game/combat/Body.h"
#include "game/combat/buffs/BuffID.h"

namespace ringpath::game {

/// One more stack of `value` for `duration` rounds on the owner's buff of that kind, which the battle's end removes;
/// a buff of the kind that is not a `StackBuff` is replaced by a new one of `level`.
template <class StackBuff>
void GiveBattleStack(Body& owner, BuffID buffID, float value, int level, int duration)
{
    if (const Ref<StackBuff> held = owner.GetBuff(buffID).template As<StackBuff>()) {
        held->AddStack(value, duration);
        return;
    }
    owner.AddBuff(nullptr, buffID, level, static_cast<float>(duration), 0, nullptr, true, true, -1);
}

} // namespace ringpath::game
