/*
 * When the cast completes, the holder puts a buff on itself, with buffDuration handed over as a
 * float.
 */
#include "game/combat/skills/support/UndeadCurseSkill.h"

#include "game/combat/Body.h"

namespace ringpath::game {

RINGPATH_REGISTER(UndeadCurseSkill)

void UndeadCurseSkill::OnCastComplete()
{
    self->AddBuff(self, BuffID::亡灵刺骨, 1, static_cast<float>(buffDuration), 0);
}

} // namespace ringpath::game
