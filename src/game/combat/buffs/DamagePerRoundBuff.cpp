/*
 * Deals damage on a holder's action and then counts the round, so the last round still hurts.
 */
#include "game/combat/buffs/DamagePerRoundBuff.h"

#include "engine/core/Format.h"

namespace ringpath::game {

RINGPATH_REGISTER(DamagePerRoundBuff)

std::string DamagePerRoundBuff::BuffDescription() const
{
    // A bleed of 15 with 3 rounds left reads "流血 15/回合 (3回合)".
    std::string text = Format("{0} {1:F0}{2}/回合", kind.word, damagePerRound, kind.unit);
    if (remainingRounds > 0)
        text += Format(" ({0}回合)", remainingRounds);
    return text;
}

void DamagePerRoundBuff::OnHolderAction()
{
    // Without damage the round is not counted either.
    if (damagePerRound <= 0)
        return;
    DealTickDamage(damagePerRound);
    CountDownRound(kind.announcesTicks);
}

} // namespace ringpath::game
