#include "game/combat/skills/attacks/PrecisionShotSkill.h"

namespace ringpath::game {

RINGPATH_REGISTER(PrecisionShotSkill)

} // namespace ringpath::game
