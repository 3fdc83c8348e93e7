#include "game/combat/Battle.h"

namespace ringpath::game {

RINGPATH_REGISTER(Battle)

} // namespace ringpath::game
