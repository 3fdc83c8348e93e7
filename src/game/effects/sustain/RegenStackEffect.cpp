/*
 * Turns the wearer's heals into growing attack and defence. Initialize reads the gain per heal and
 * subscribes to the character's heal event; the handler then adds to two running totals and
 * republishes them as stats under one key. Battle start and battle end both reset the totals,
 * while the subscription outlives them until clean-up.
 */
#include "game/effects/sustain/RegenStackEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/effects/runes/RuneValues.h"

namespace ringpath::game {

void RegenStackEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    // Static, so the regex is built on the first call and shared by later instances.
    static const Regex pattern(WithNameBoundary(declarations[0].pattern));
    if (const std::optional<Match> match = pattern.Search(modifiers)) {
        const auto [n, m] = GrownPair(*match, item);
        attackPerStack = ReadNumber(n, 0, 1000, 0, "N");
        defensePerStack = ReadNumber(m, 0, 1000, 0, "M");
    }
    ListenToBattleStart();
    ListenToBattleEnd();
    TrySubscribeToRecoverHealth();
    Log::Info(Format("[RegenStackEffect] 初始化: 每次回血+{0}攻击+{1}防御", attackPerStack, defensePerStack));
}

void RegenStackEffect::TrySubscribeToRecoverHealth()
{
    const Ref<Character> character = owner ? owner->character() : nullptr;
    // The flag makes repeated calls harmless; a second Add would count one heal twice.
    if (isSubscribedToRecoverHealth || !character)
        return;
    character->mOnRecoverHealth.Add(this, &RegenStackEffect::OnRecoverHealth);
    isSubscribedToRecoverHealth = true;
    Log::Info("[RegenStackEffect] 已订阅回血事件");
}

void RegenStackEffect::UnsubscribeFromRecoverHealth()
{
    const Ref<Character> character = owner ? owner->character() : nullptr;
    if (!isSubscribedToRecoverHealth || !character)
        return;
    character->mOnRecoverHealth.RemoveAll(this);
    isSubscribedToRecoverHealth = false;
}

void RegenStackEffect::OnRecoverHealth(float)
{
    if (!OwnerData())
        return;
    // The totals carry the sum and the whole sum is passed to AddStat, not the step: at 0.5 attack
    // per heal, the third heal passes 1.5.
    totalAttackBonus += attackPerStack;
    totalDefenseBonus += defensePerStack;
    AddStat(PropertyType::Attack, EFFECT_KEY, Vector2(totalAttackBonus, 0));
    AddStat(PropertyType::Defense, EFFECT_KEY, Vector2(totalDefenseBonus, 0));
    ShowLabel(EFFECT_KEY, Format("再生叠加 攻+{0:F1} 防+{1:F1}", totalAttackBonus, totalDefenseBonus));
    ShowFloatText("再生+攻防", Color(0.5f, 1, 0.5f, 1), 0.5f, 0.8f);
    Log::Info(Format("[RegenStackEffect] 回血叠加: 攻击+{0:F1}, 防御+{1:F1}", totalAttackBonus, totalDefenseBonus));
}

void RegenStackEffect::RemoveAllStacks()
{
    if (!OwnerData())
        return;
    RemoveStat(PropertyType::Attack, EFFECT_KEY);
    RemoveStat(PropertyType::Defense, EFFECT_KEY);
    totalAttackBonus = 0;
    totalDefenseBonus = 0;
    HideLabel(EFFECT_KEY);
}

void RegenStackEffect::OnBattleStart()
{
    RemoveAllStacks();
    // Catches up when Initialize found no character to subscribe to; otherwise the flag makes this
    // a no-op.
    TrySubscribeToRecoverHealth();
}

void RegenStackEffect::OnBattleEnd()
{
    RemoveAllStacks();
}

void RegenStackEffect::OnCleanUp()
{
    // The event holds this object as a listener, so it has to be taken off before the effect goes
    // away.
    UnsubscribeFromRecoverHealth();
}

RINGPATH_EQUIPMENT_EFFECT(RegenStackEffect)

} // namespace ringpath::game
