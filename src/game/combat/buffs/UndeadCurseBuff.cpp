/*
 * Adds its bonus to the armour penetration of the holder's attack messages and counts down on the
 * holder's actions.
 */
#include "game/combat/buffs/UndeadCurseBuff.h"

#include "engine/core/Format.h"
#include "game/combat/messages/AttackDamageMessage.h"

namespace ringpath::game {

RINGPATH_REGISTER(UndeadCurseBuff)

UndeadCurseBuff::UndeadCurseBuff() : Buff(Traits{.countsRounds = true, .watchesAttacks = true}) {}

std::string UndeadCurseBuff::BuffDescription() const
{
    if (remainingRounds > 0)
        return Format("护甲穿透+{0}% ({1}回合)", armorPenetrationBonus * 100, remainingRounds);
    return Format("护甲穿透+{0}%", armorPenetrationBonus * 100);
}

void UndeadCurseBuff::OnMakeAttack(AttackDamageMessage& message)
{
    // Added to what the message already carries, so a hit with 0.1 leaves with 0.3 at the default
    // bonus; no upper limit is applied here.
    message.armorPenetration += armorPenetrationBonus;
}

void UndeadCurseBuff::OnHolderAction()
{
    CountDownRound(/*announce=*/false);
}

} // namespace ringpath::game
