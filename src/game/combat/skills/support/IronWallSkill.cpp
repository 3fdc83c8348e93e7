#include "game/combat/skills/support/IronWallSkill.h"

namespace ringpath::game {

RINGPATH_REGISTER(IronWallSkill)

} // namespace ringpath::game
