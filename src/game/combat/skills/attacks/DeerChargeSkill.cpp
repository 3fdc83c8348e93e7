/*
 * Scales the holder's attack for one charge; attack 10 gives 20.
 */
#include "game/combat/skills/attacks/DeerChargeSkill.h"

namespace ringpath::game {

RINGPATH_REGISTER(DeerChargeSkill)

float DeerChargeSkill::GetDamage() const
{
    return HolderAttack() * damageMultiplier;
}

} // namespace ringpath::game
