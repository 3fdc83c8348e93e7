/*
 * Keeps a single Defense modifier equal to the total of all stacks. It is put on when the buff is
 * added, rebuilt when the stacks change and taken off with the buff.
 */
#include "game/combat/buffs/DefenseBuff.h"

#include "game/combat/stats/CharacterData.h"

namespace ringpath::game {

RINGPATH_REGISTER(DefenseBuff)

void DefenseBuff::OnAdd()
{
    StackableEffectBuff::OnAdd();
    ApplyDefenseBonus();
}

void DefenseBuff::ReFlush(Ref<Body> from, int addLevel, float lifeTime, float)
{
    fromBody = from;
    isFreshlyMade = false;
    // The level of an application is the value of its stack.
    AddStack(static_cast<float>(addLevel), RoundHalfEven(lifeTime));
}

void DefenseBuff::OnRemove()
{
    RemoveDefenseBonus();
    StackableEffectBuff::OnRemove();
}

void DefenseBuff::RecountLevel()
{
    // Level is the summed value, not the number of stacks: 5 and 3 give 8.
    level = RoundHalfEven(TotalValue());
}

void DefenseBuff::OnStacksChanged()
{
    RemoveDefenseBonus();
    ApplyDefenseBonus();
}

void DefenseBuff::ApplyDefenseBonus()
{
    // A total of 0 adds no modifier; 8 adds (8, 0).
    if (CharacterData* data = HolderData(); data && TotalValue() > 0)
        data->GetOrCreateAttribute(PropertyType::Defense).Add(std::string(BuffKey), Vector2(TotalValue(), 0));
}

void DefenseBuff::RemoveDefenseBonus()
{
    if (CharacterData* data = HolderData())
        data->SafeRemoveAttribute(PropertyType::Defense, std::string(BuffKey));
}

} // namespace ringpath::game
