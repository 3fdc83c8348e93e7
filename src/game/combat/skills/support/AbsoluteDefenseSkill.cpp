#include "game/combat/skills/support/AbsoluteDefenseSkill.h"

namespace ringpath::game {

RINGPATH_REGISTER(AbsoluteDefenseSkill)

} // namespace ringpath::game
