/*
 * Adds a level 1 buff to the holder, by the holder, when the cast completes.
 */
#include "game/combat/skills/support/DeerAgilitySkill.h"

#include "game/combat/Body.h"

namespace ringpath::game {

RINGPATH_REGISTER(DeerAgilitySkill)

void DeerAgilitySkill::OnCastComplete()
{
    self->AddBuff(self, BuffID::鹿灵轻盈, 1, static_cast<float>(buffDuration), 0);
}

} // namespace ringpath::game
