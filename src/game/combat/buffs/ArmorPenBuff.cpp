/*
 * Writes the summed stacks into the passing attack message, on top of the penetration it already
 * carries.
 */
#include "game/combat/buffs/ArmorPenBuff.h"

#include "game/combat/messages/AttackDamageMessage.h"

namespace ringpath::game {

RINGPATH_REGISTER(ArmorPenBuff)

void ArmorPenBuff::OnMakeAttack(AttackDamageMessage& message)
{
    if (!stacks.empty())
        message.armorPenetration += TotalValue();
}

} // namespace ringpath::game
