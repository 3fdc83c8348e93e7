#include "game/combat/skills/Skill.h"

namespace ringpath::game {

RINGPATH_REGISTER(Skill)

} // namespace ringpath::game
