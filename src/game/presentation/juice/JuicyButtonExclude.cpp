/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "game/presentation/juice/JuicyButtonExclude.h"

namespace ringpath::game {

RINGPATH_REGISTER(JuicyButtonExclude)

} // namespace ringpath::game
