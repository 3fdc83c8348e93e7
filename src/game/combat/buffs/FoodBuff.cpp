#include "game/combat/buffs/FoodBuff.h"

namespace ringpath::game {

RINGPATH_REGISTER(FoodBuff)

} // namespace ringpath::game
