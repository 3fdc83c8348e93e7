/*
 * Keeps a list of countdowns, one for each counted kill, and turns its length into flat attack.
 * Kills add to the list and the wearer's own actions run it down; both then call
 * RefreshAttackBonus, which rebuilds the single stat source from the list.
 */
#include "game/effects/runes/SoulDrainRuneEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/effects/runes/RuneValues.h"

namespace ringpath::game {

void SoulDrainRuneEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    const auto [n, m] = RuneValues(modifiers, "SoulDrain", item);
    attackBonus = static_cast<int>(ReadNumber(n, 0, 100000, 0, "N"));
    duration = static_cast<int>(ReadNumber(m, 0, 1000, 0, "M"));
    // Kills are heard on the character and not on a battle, so this hook needs an owner with a
    // character.
    if (const Ref<Character> character = owner ? owner->character() : nullptr)
        character->mOnMakeKill.Add(this, &SoulDrainRuneEffect::OnMakeKill);
    ListenToOwnerActions();
}

void SoulDrainRuneEffect::OnMakeKill(Ref<Body>, Ref<Body>)
{
    // At 20 stacks a further kill is dropped; it does not renew the older ones.
    if (!OwnerData() || std::ssize(stackRounds) >= MaxStacks)
        return;
    stackRounds.push_back(duration);
    RefreshAttackBonus();
    ShowFloatText(Format("吸魂+{0}攻击", attackBonus), Color(0.8f, 0.2f, 0.8f, 1));
    Log::Info(Format("👻 吸魂符文：击杀敌人，攻击+{0}，持续{1}回合", attackBonus, duration));
}

void SoulDrainRuneEffect::OnOwnerAction()
{
    if (stackRounds.empty())
        return;
    for (int& rounds : stackRounds)
        --rounds;
    // Expired stacks go in a second pass, since erasing inside the loop above would invalidate its
    // iterators. A stack of 3 rounds is gone at the third action.
    std::erase_if(stackRounds, [](int rounds) { return rounds <= 0; });
    RefreshAttackBonus();
}

void SoulDrainRuneEffect::RefreshAttackBonus()
{
    if (!OwnerData())
        return;
    // Removing the old source first makes the new value a total and not an addition: 4 stacks of 5
    // give 20, and an empty list leaves no source.
    RemoveStat(PropertyType::Attack, BuffKey);
    if (!stackRounds.empty())
        AddStat(PropertyType::Attack, BuffKey, Vector2(static_cast<float>(std::ssize(stackRounds) * attackBonus), 0));
}

RINGPATH_EQUIPMENT_EFFECT(SoulDrainRuneEffect)

} // namespace ringpath::game
