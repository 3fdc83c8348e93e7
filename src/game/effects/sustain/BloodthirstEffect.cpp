/*
 * Keeps an attack bonus in proportion to the wearer's missing health. Initialize reads the rate,
 * subscribes to the character's health changes and applies the first value; each later change
 * recomputes the bonus from scratch, so no running total is kept.
 */
#include "game/effects/sustain/BloodthirstEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/stats/CharacterData.h"

namespace ringpath::game {

void BloodthirstEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    buffKey = UniqueKey("Bloodthirst");
    static const Regex pattern(WithNameBoundary(Pattern));
    if (const std::optional<Match> match = pattern.Search(modifiers))
        bonusPerPercent = ReadNumber(ParseValueWithQuality((*match)[1], nullptr), 0, 100, 0, "N") / 100;
    if (const Ref<Character> character = owner ? owner->character() : nullptr)
        character->mOnChangeHealth.Add(this, &BloodthirstEffect::OnChangeHealth);
    // Covers a wearer who is already wounded, without waiting for the next change of health.
    UpdateAttackBonus();
}

void BloodthirstEffect::OnChangeHealth(Ref<Character>, float)
{
    UpdateAttackBonus();
}

void BloodthirstEffect::UpdateAttackBonus()
{
    const CharacterData* data = OwnerData();
    if (!data)
        return;
    const float maximum = data->MaxHealth();
    const float lost = maximum > 0 ? (1 - data->Health() / maximum) * 100 : 0;
    // lost is in percent and the rate is a fraction per percent. With "Bloodthirst:1" and 70 of
    // 100 health left, 0.01 times 30 gives 0.3, shown as +30%.
    const float bonus = bonusPerPercent * lost;
    // Runs for a zero bonus too, under the same key, so regained health brings the stat down as
    // well. The limit below decides only about the label and the log.
    AddStat(PropertyType::Attack, buffKey, Vector2(0, bonus));
    if (bonus > 0.001f) {
        ShowLabel(buffKey, Format("嗜血 攻击+{0:F0}%", bonus * 100));
        Log::Info(Format("🩸 嗜血：损失{0:F0}%生命，攻击+{1:F0}%", lost, bonus * 100));
    } else {
        HideLabel(buffKey);
    }
}

std::optional<EffectValueInfo> BloodthirstEffect::GetValueInfo() const
{
    return EffectValueInfo{"嗜血", Format("+{0:F1}%攻/1%血损", bonusPerPercent * 100), Color(0.8f, 0.2f, 0.3f, 1)};
}

RINGPATH_EQUIPMENT_EFFECT(BloodthirstEffect)

} // namespace ringpath::game
