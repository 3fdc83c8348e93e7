/*
 * Turns the wearer's attack speed into flat maximum health. Initialize reads the ratio and sets up
 * the hooks; the first computation, battle starts and actions then lead to RecalculateBonus, which
 * replaces the one source under EFFECT_KEY. Only a battle start asks it to raise current health
 * too, and isFirstBattleEntry limits that to once until the battle ends.
 */
#include "game/effects/conversions/AttackSpeedToHealthEffect.h"

#include "engine/core/Log.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/effects/conversions/AttributeConversionLock.h"

#include <algorithm>
#include <cmath>

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(AttackSpeedToHealthEffect)

void AttackSpeedToHealthEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers,
                                           ItemPtr source)
{
    SetOwner(body, wearer, std::move(source));
    static const Regex pattern(WithNameBoundary(R"(AtkSpdToHealth:((\d+)(?:\(\+(\d+(?:\.\d+)?)\))?))"));
    if (const std::optional<Match> match = pattern.Search(modifiers))
        conversionRatio =
            ReadNumber(ParseValueWithQuality((*match)[1], item), 0, AttributeSet::MaxValue, 0, "AtkSpdToHealth");
    ListenToBattleStart();
    ListenToBattleEnd();
    ListenToAllActions();
    ComputeNextFrame();
    Log::Info("[AttackSpeedToHealthEffect] 初始化: 每点攻速+{}生命", conversionRatio);
}

void AttackSpeedToHealthEffect::OnBattleStart()
{
    // The flag falls only after the call that reads it; a second start before OnBattleEnd then
    // adds no health.
    RecalculateBonus(true);
    isFirstBattleEntry = false;
}

void AttackSpeedToHealthEffect::RecalculateBonus(bool syncHealth)
{
    CharacterData* data = OwnerData();
    if (!data || AttributeConversionLock::IsLocked())
        return;
    const float attackSpeed = data->AttackSpeed();
    // Rounded down: speed 7 at ratio 1.5 gives 10.5, so 10.
    const float bonus = std::floor(attackSpeed * conversionRatio);
    if (Unchanged(bonus, lastBonus) && !syncHealth)
        return;
    const AttributeConversionLock::Scope lock;
    // Read while the old bonus still counts, so that the gain is only the difference: with no
    // percentages in play, a bonus going from 20 to 30 gains 10, not 30.
    const float oldMaximum = data->MaxHealth();
    RemoveStat(PropertyType::MaxHealth, EFFECT_KEY);
    if (bonus <= 0) {
        HideLabel(EFFECT_KEY);
        lastBonus = 0;
        return;
    }
    lastBonus = bonus;
    WriteBonus(PropertyType::MaxHealth, EFFECT_KEY, bonus, "攻速转化 生命+{0:F0}");
    if (syncHealth && isFirstBattleEntry) {
        const float newMaximum = data->MaxHealth();
        if (const float gained = newMaximum - oldMaximum; gained > 0) {
            owner->character()->SetHealth(std::min(data->Health() + gained, newMaximum));
            Log::Info("[AttackSpeedToHealthEffect] 战斗开始同步血量: +{:.0f}", gained);
        }
    }
    Log::Info("[AttackSpeedToHealthEffect] 攻速{} → 生命+{}", attackSpeed, bonus);
}

void AttackSpeedToHealthEffect::RemoveBonus()
{
    CharacterData* data = OwnerData();
    if (!data)
        return;
    RemoveStat(PropertyType::MaxHealth, EFFECT_KEY);
    HideLabel(EFFECT_KEY);
    // Zero makes a later recalculation write a positive bonus afresh.
    lastBonus = 0;
    // Current health never stays above the maximum that is left.
    if (data->Health() > data->MaxHealth())
        owner->character()->SetHealth(data->MaxHealth());
}

} // namespace ringpath::game
