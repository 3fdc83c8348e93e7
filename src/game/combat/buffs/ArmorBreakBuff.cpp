/*
 * Keeps one negative modifier on the holder's Defense in step with the largest percent applied so
 * far, and counts the rounds down on the holder's actions. A refresh merges the new values first
 * and then swaps the modifier, always under the same key.
 */
#include "game/combat/buffs/ArmorBreakBuff.h"

#include "engine/core/Format.h"
#include "game/combat/stats/CharacterData.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(ArmorBreakBuff)

ArmorBreakBuff::ArmorBreakBuff() : Buff(Traits{.countsRounds = true, .endsWithBattle = true, .harmful = true}) {}

std::string ArmorBreakBuff::BuffDescription() const
{
    return Format("破甲 -{0}%防御 ({1}回合)", reducePercent, remainingRounds);
}

void ArmorBreakBuff::ReFlush(Ref<Body> from, int addLevel, float lifeTime, float)
{
    fromBody = from;
    isFreshlyMade = false;
    reducePercent = std::max(reducePercent, addLevel);
    remainingRounds = std::max(remainingRounds, RoundHalfEven(lifeTime));
    level = reducePercent;
    // The old modifier goes off before the new one goes on, so a rise from 20 to 30 leaves -0.3
    // and not both.
    RemoveEffect();
    ApplyEffect();
    AnnounceChange();
}

void ArmorBreakBuff::OnHolderAction()
{
    CountDownRound(/*announce=*/true);
}

void ArmorBreakBuff::OnRemove()
{
    RemoveEffect();
    Buff::OnRemove();
}

void ArmorBreakBuff::ApplyEffect()
{
    // The percent goes into the second component as a fraction: 30 gives (0, -0.3). A holder
    // without Defense gets no attribute made for it.
    if (CharacterData* data = HolderData(); data && data->Find(PropertyType::Defense))
        data->GetOrCreateAttribute(PropertyType::Defense)
            .Add(modifierKey, Vector2(0, -static_cast<float>(reducePercent) / 100));
}

void ArmorBreakBuff::RemoveEffect()
{
    if (CharacterData* data = HolderData())
        data->SafeRemoveAttribute(PropertyType::Defense, modifierKey);
}

} // namespace ringpath::game
