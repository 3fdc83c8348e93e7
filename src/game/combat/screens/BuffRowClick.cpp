/*
 * Registers the row's click component with the engine.
 */
#include "game/combat/screens/BuffRowClick.h"

namespace ringpath::game {

RINGPATH_REGISTER(BuffRowClick)

} // namespace ringpath::game
