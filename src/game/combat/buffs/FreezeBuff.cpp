/*
 * Keeps the freeze's layers in `remainingRounds`: repeated applications add to them and
 * `ConsumeOneStack` takes them away one by one.
 */
#include "game/combat/buffs/FreezeBuff.h"

#include "engine/core/Format.h"

namespace ringpath::game {

RINGPATH_REGISTER(FreezeBuff)

FreezeBuff::FreezeBuff() : Buff(Traits{.endsWithBattle = true, .harmful = true}) {}

std::string FreezeBuff::BuffDescription() const
{
    return Format("冰冻 ({0}层)", remainingRounds);
}

// Layers add up while the level is replaced: 2 layers left and a `lifeTime` of 3 give 5 layers.
void FreezeBuff::ReFlush(Ref<Body> from, int addLevel, float lifeTime, float)
{
    fromBody = from;
    level = addLevel;
    // The application that made the freeze gave its layers already.
    if (!std::exchange(isFreshlyMade, false))
        remainingRounds += RoundHalfEven(lifeTime);
}

void FreezeBuff::ConsumeOneStack()
{
    if (--remainingRounds <= 0)
        RemoveFromHolder();
}

} // namespace ringpath::game
