/*
 * Once the cast completes, ApplyBuff writes flat stat sources, shows a temporary effect and
 * subscribes to the battle's action-complete event, which counts the rounds down. RemoveBuff
 * undoes all three. The stat sources and the shown effect share modifierKey, so the key must not
 * change while a howl runs.
 */
#include "game/combat/skills/support/WolfHowlSkill.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/skills/DefaultAnimSkill.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {

RINGPATH_REGISTER(WolfHowlSkill)

void WolfHowlSkill::ApplyBuff()
{
    const Ref<Character> character = self ? self->character() : nullptr;
    if (!character)
        return;
    // A new howl restarts the count at the full duration and does not stack on the old one.
    RemoveBuff();
    DefaultAnimSkill::PlayEffectAtSelf(self, effectName, effectScale, true);
    remainingRounds = buffDuration;
    // Both bonuses travel as one modifier string, in which each name with its signed number is a
    // flat entry.
    CharacterDataEx::ApplyModifiers(character->data, modifierKey,
                                    Format("Attack:+{0}&AttackSpeed:+{1}", attackBonus, attackSpeedBonus));
    self->RegisterTempEffect(modifierKey, Format("狼嚎 攻击+{0} 攻速+{1}", attackBonus, attackSpeedBonus),
                             remainingRounds);
    auto& completed = GameContent::battleContent().UOnActionComplete;
    // A second subscription would take two rounds off for one action.
    completed.Remove(this, &WolfHowlSkill::OnActionComplete);
    completed.Add(this, &WolfHowlSkill::OnActionComplete);
    Log::Info(Format("🐺 狼嚎：{0} 攻击+{1}，攻速+{2}，持续{3}回合", self->BodyName(), attackBonus, attackSpeedBonus,
                     buffDuration));
}

void WolfHowlSkill::RemoveBuff()
{
    const Ref<Character> character = self ? self->character() : nullptr;
    if (!character)
        return;
    GameContent::battleContent().UOnActionComplete.Remove(this, &WolfHowlSkill::OnActionComplete);
    // This list must name each stat that ApplyBuff's string writes; one left out would keep its
    // bonus.
    CharacterDataEx::RemoveModifiers(character->data, modifierKey, {PropertyType::Attack, PropertyType::AttackSpeed});
    self->UnregisterTempEffect(modifierKey);
}

void WolfHowlSkill::OnActionComplete(GameContext&, Ref<Body> actionBody)
{
    if (!self || actionBody != self)
        return;
    if (--remainingRounds <= 0)
        RemoveBuff();
    else
        self->UpdateTempEffectRounds(modifierKey, remainingRounds);
}

void WolfHowlSkill::OnDestroy()
{
    RemoveBuff();
    SelfAnimSkill::OnDestroy();
}

} // namespace ringpath::game
