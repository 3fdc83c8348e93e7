#include "game/combat/buffs/DeerAgilityBuff.h"

#include "engine/core/Format.h"
#include "game/combat/stats/CharacterDataEx.h"

namespace ringpath::game {

RINGPATH_REGISTER(DeerAgilityBuff)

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
    ListenToRounds();
}

void DeerAgilityBuff::OnHolderAction()
{
    if (--remainingRounds <= 0)
        RemoveFromHolder();
}

void DeerAgilityBuff::OnRemove()
{
    DetachAll();
    RemoveEffect();
    Buff::OnRemove();
}

void DeerAgilityBuff::ApplyEffect()
{
    if (CharacterData* data = HolderData())
        CharacterDataEx::ApplyModifiers(*data, modifierKey, Format("AttackSpeed:+{0}", attackSpeedBonus));
}

void DeerAgilityBuff::RemoveEffect()
{
    if (CharacterData* data = HolderData())
        CharacterDataEx::RemoveModifiers(*data, modifierKey, {PropertyType::AttackSpeed});
}

} // namespace ringpath::game
