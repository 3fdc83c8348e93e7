/*
 * Manages a list of timed values and derives the total, level and longest duration from it. Stacks
 * arrive through `ReFlush` or `AddStack` and age in `OnHolderAction`. A derived kind puts its
 * effect into play through `OnStacksChanged`, which runs while `level` and `remainingRounds` still
 * hold the old figures when a stack is added, but after the recount when stacks age.
 */
#include "game/combat/buffs/StackableEffectBuff.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(StackableEffectBuff)

StackableEffectBuff::StackableEffectBuff(bool watchesAttacks)
    : Buff(Traits{.countsRounds = true, .endsWithBattle = true, .watchesAttacks = watchesAttacks, .harmful = false})
{}

float StackableEffectBuff::TotalValue() const
{
    float total = 0;
    for (const Stack& stack : stacks)
        total += stack.value;
    return total;
}

std::string StackableEffectBuff::BuffDescription() const
{
    if (stacks.empty())
        return EffectName() + "0" + EffectUnit();
    // Percent kinds store fractions, so a total of 0.25 shows as "25%"; flat kinds show 12 as
    // "+12".
    const std::string total =
        EffectUnit() == "%" ? Format("{0:F0}%", TotalValue() * 100) : Format("+{0:F0}", TotalValue());
    std::string rounds;
    for (const Stack& stack : stacks)
        rounds += (rounds.empty() ? "" : "/") + Format("{0}", stack.rounds);
    return Format("{0}{1} ({2}回合)", EffectName(), total, rounds);
}

void StackableEffectBuff::OnAdd()
{
    Buff::OnAdd();
    showUI = true;
}

void StackableEffectBuff::ReFlush(Ref<Body> from, int addLevel, float lifeTime, float)
{
    fromBody = from;
    isFreshlyMade = false;
    // `addLevel` counts hundredths: 15 is stored as 0.15, and `RecountLevel` turns it back into
    // 15. `AddStack` takes its value unscaled.
    stacks.push_back({static_cast<float>(addLevel) / 100, RoundHalfEven(lifeTime)});
    OnStacksChanged();
    RecountLevel();
    RecountRounds();
    AnnounceChange();
}

void StackableEffectBuff::AddStack(float value, int duration)
{
    stacks.push_back({value, duration});
    OnStacksChanged();
    RecountLevel();
    RecountRounds();
    AnnounceChange();
}

void StackableEffectBuff::OnHolderAction()
{
    for (auto stack = stacks.end(); stack != stacks.begin();) {
        --stack;
        if (stack->rounds > 1)
            --stack->rounds;
        else
            stack = stacks.erase(stack);
    }
    RecountLevel();
    RecountRounds();
    // `OnStacksChanged` is not called for an emptied list, so a kind has to drop its effect in its
    // own `OnRemove`.
    if (stacks.empty()) {
        RemoveFromHolder();
        return;
    }
    OnStacksChanged();
    AnnounceChange();
}

void StackableEffectBuff::OnRemove()
{
    stacks.clear();
    Buff::OnRemove();
}

void StackableEffectBuff::RecountLevel()
{
    level = RoundHalfEven(TotalValue() * 100);
}

void StackableEffectBuff::RecountRounds()
{
    remainingRounds = 0;
    for (const Stack& stack : stacks)
        remainingRounds = std::max(remainingRounds, stack.rounds);
}

} // namespace ringpath::game
