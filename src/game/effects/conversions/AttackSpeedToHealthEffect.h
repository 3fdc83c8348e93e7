#pragma once

#include "game/effects/conversions/StatConversionEffect.h"

namespace ringpath::game {

/// N points of maximum health per point of attack speed. At a battle's start current health follows a grown maximum;
/// otherwise only the maximum moves, and taking the effect off leaves current health no higher than the new maximum.
class AttackSpeedToHealthEffect : public StatConversionEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(AtkSpdToHealth:(\d+)(?:\(\+(\d+(?:\.\d+)?)\))?)", "AtkSpdToHealth:N(+G)", "每1点攻速增加N点生命上限",
         "AtkSpdToHealth:2(+0.5)"},
    };
    static constexpr const char* EFFECT_KEY = "AtkSpdToHealth";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;

    /// `syncHealth` at a battle's first start also raises current health by what the maximum gained.
    void RecalculateBonus(bool syncHealth);
    void RemoveBonus();

    float conversionRatio = 0;
    float lastBonus = 0;
    bool isFirstBattleEntry = true;

    RINGPATH_FIELDS(AttackSpeedToHealthEffect, StatConversionEffect, conversionRatio, lastBonus, isFirstBattleEntry)

protected:
    void ComputeFirst() override { RecalculateBonus(false); }
    void OnBattleStart() override;
    void OnBattleEnd() override { isFirstBattleEntry = true; }
    void OnCleanUp() override { RemoveBonus(); }
    void OnAnyAction() override { RecalculateBonus(false); }
};

} // namespace ringpath::game
