#include "game/combat/skills/attacks/FireballSkill.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace ringpath::game {

RINGPATH_REGISTER(FireballSkill)

void FireballSkill::OnShot()
{
    Log::Info(Format("🔥 火球术：无视{0}%防御", armorIgnorePercent * 100));
}

} // namespace ringpath::game
