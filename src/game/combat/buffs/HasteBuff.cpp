/*
 * Registers haste and ties it to the `Haste` row.
 */
#include "game/combat/buffs/HasteBuff.h"

namespace ringpath::game {

RINGPATH_REGISTER(HasteBuff)

HasteBuff::HasteBuff() : LayeredStatBuff(Haste) {}

} // namespace ringpath::game
