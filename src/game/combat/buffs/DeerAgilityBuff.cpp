/*
 * Puts an attack speed modifier on the holder when the buff is added and takes it off when the
 * buff is removed. The base refresh is kept, so another application raises the level but leaves
 * rounds and bonus alone.
 */
#include "game/combat/buffs/DeerAgilityBuff.h"

#include "engine/core/Format.h"
#include "game/combat/stats/CharacterDataEx.h"

namespace ringpath::game {

RINGPATH_REGISTER(DeerAgilityBuff)

DeerAgilityBuff::DeerAgilityBuff() : Buff(Traits{.countsRounds = true}) {}

std::string DeerAgilityBuff::BuffDescription() const
{
    if (remainingRounds > 0)
        return Format("攻速+{0} ({1}回合)", attackSpeedBonus, remainingRounds);
    return Format("攻速+{0}", attackSpeedBonus);
}

void DeerAgilityBuff::OnAdd()
{
    Buff::OnAdd();
    ApplyEffect();
}

void DeerAgilityBuff::OnHolderAction()
{
    // Counts silently: the holder's change event is not raised for each round.
    CountDownRound(/*announce=*/false);
}

void DeerAgilityBuff::OnRemove()
{
    RemoveEffect();
    Buff::OnRemove();
}

void DeerAgilityBuff::ApplyEffect()
{
    // The modifier is passed as text, "AttackSpeed:+10" for a bonus of 10. `RemoveEffect` must
    // name the same key and property to find it again.
    if (CharacterData* data = HolderData())
        CharacterDataEx::ApplyModifiers(*data, modifierKey, Format("AttackSpeed:+{0}", attackSpeedBonus));
}

void DeerAgilityBuff::RemoveEffect()
{
    if (CharacterData* data = HolderData())
        CharacterDataEx::RemoveModifiers(*data, modifierKey, {PropertyType::AttackSpeed});
}

} // namespace ringpath::game
