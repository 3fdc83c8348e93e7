#pragma once

#include "game/effects/conversions/StatConversionEffect.h"

namespace ringpath::game {

class Character;

/// 生机: one point of attack for every N points of maximum health, recomputed whenever the health changes.
class HpToAtkEffect : public StatConversionEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(HpToAtk:(\d+))", "HpToAtk:N", "生机：每N点生命+1攻击", "HpToAtk:15"},
    };
    static constexpr const char* BuffKey = "HpToAtkEffect";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    /// Takes no conversion lock: nothing it feeds comes back to maximum health.
    void ApplyBonus();

    int ratio = 0;
    float addedAttack = 0;

    RINGPATH_FIELDS(HpToAtkEffect, StatConversionEffect, ratio, addedAttack)

protected:
    void ComputeFirst() override { ApplyBonus(); }
    void OnBattleStart() override { ApplyBonus(); }
    void OnOwnerAction() override { ApplyBonus(); }

private:
    void OnHealthChanged(Ref<Character> character, float health);
};

} // namespace ringpath::game
