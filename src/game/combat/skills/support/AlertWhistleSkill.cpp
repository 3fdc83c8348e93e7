#include "game/combat/skills/support/AlertWhistleSkill.h"

namespace ringpath::game {

RINGPATH_REGISTER(AlertWhistleSkill)

} // namespace ringpath::game
