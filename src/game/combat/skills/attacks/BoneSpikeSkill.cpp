#include "game/combat/skills/attacks/BoneSpikeSkill.h"

namespace ringpath::game {

RINGPATH_REGISTER(BoneSpikeSkill)

} // namespace ringpath::game
