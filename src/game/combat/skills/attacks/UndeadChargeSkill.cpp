#include "game/combat/skills/attacks/UndeadChargeSkill.h"

namespace ringpath::game {

RINGPATH_REGISTER(UndeadChargeSkill)

} // namespace ringpath::game
