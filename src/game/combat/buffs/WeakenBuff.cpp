/*
 * Registers weaken and ties it to the `Weaken` row.
 */
#include "game/combat/buffs/WeakenBuff.h"

namespace ringpath::game {

RINGPATH_REGISTER(WeakenBuff)

WeakenBuff::WeakenBuff() : LayeredStatBuff(Weaken) {}

} // namespace ringpath::game
