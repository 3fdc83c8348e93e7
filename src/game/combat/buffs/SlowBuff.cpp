/*
 * Registers slow and ties it to the `Slow` row.
 */
#include "game/combat/buffs/SlowBuff.h"

namespace ringpath::game {

RINGPATH_REGISTER(SlowBuff)

SlowBuff::SlowBuff() : LayeredStatBuff(Slow) {}

} // namespace ringpath::game
