/*
 * Applies a meal's modifiers to the holder's stats, heals and counts down on each holder action,
 * and takes the modifiers back at the end. `SetupFoodEffect` has to run first, since it makes the
 * source key and records the changed properties that `OnRemove` needs. Running out of rounds and
 * losing an active holder both end in `RemoveSelf`.
 */
#include "game/combat/buffs/FoodBuff.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/stats/CharacterDataEx.h"

namespace ringpath::game {

RINGPATH_REGISTER(FoodBuff)

void FoodBuff::SetupFoodEffect(const std::string& name, const std::string& modifiers, bool isIndependent, bool meat)
{
    _modifiers = modifiers;
    _isIndependent = isIndependent;
    isMeat = meat;
    // The unique id gives two helpings of one food separate keys, so ending one leaves the other's
    // modifiers in place.
    _sourceKey = Format("food_{0}_{1}", name, Rng::UniqueId());
    foodName = name;
    if (CharacterData* data = HolderData()) {
        _modifiedProperties = CharacterDataEx::ApplyModifiers(*data, _sourceKey, _modifiers, 1, true);
        hasModifiedProperties = true;
        Log::Info("[FoodBuff] {} 食用 {}：{}，持续 {} 回合", selfBody->BodyName(), foodName, _modifiers,
                  remainingRounds);
    }
    if (selfBody) {
        selfBody->RegisterFoodBuff(this);
        selfBody->InvokeAddBuff(BuffID::食物增益, this);
    }
    ListenToRounds();
}

std::string FoodBuff::ModifiersDesc() const
{
    std::string text = _modifiers;
    if (healPerRound > 0)
        text += (text.empty() ? "" : "，") + Format("回复{0}生命", healPerRound);
    return text;
}

void FoodBuff::OnHolderAction()
{
    try {
        // Healing comes before the countdown: with 1 round left the holder is still healed, then
        // the count reaches 0 and the buff goes.
        if (healPerRound > 0 && selfBody->IsActiveLife())
            selfBody->character()->RecoverHealth(healPerRound, false, fromBody);
        if (--remainingRounds <= 0)
            RemoveSelf();
    } catch (const std::exception& error) {
        Log::Warning("[FoodBuff] OnActionComplete 异常: {}", error.what());
    }
}

void FoodBuff::RemoveSelf()
{
    OnRemove();
    if (selfBody)
        selfBody->InvokeRemoveBuff(BuffID::食物增益, this);
    DestroySelf();
}

void FoodBuff::OnRemove()
{
    if (selfBody)
        selfBody->UnregisterFoodBuff(this);
    // The flag is cleared below, so a repeated call does not take the modifiers off twice.
    if (CharacterData* data = HolderData(); data && hasModifiedProperties) {
        CharacterDataEx::RemoveModifiers(*data, _sourceKey, _modifiedProperties);
        Log::Info("[FoodBuff] {} 的 {} 效果结束：{}", selfBody->BodyName(), foodName, _modifiers);
        _modifiedProperties.clear();
        hasModifiedProperties = false;
    }
    Buff::OnRemove();
}

void FoodBuff::OnUpdate()
{
    // `WasSet` keeps a buff that has no body yet from removing itself.
    if (!isDestroyed && selfBody.WasSet() && !HolderIsActive())
        RemoveSelf();
}

} // namespace ringpath::game
