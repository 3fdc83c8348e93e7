#include "game/exploration/tower/screens/TeamSlotItemUI.h"

namespace ringpath::game {

RINGPATH_REGISTER(TeamSlotItemUI)

} // namespace ringpath::game
