#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// Raises the wearer's crit multiplier while it is worn.
class CritDmgEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(CritDmg:(\d+))", "CritDmg:N", "爆裂：暴击伤害+N%", "CritDmg:50"},
    };
    static constexpr const char* BuffKey = "CritDmgEffect";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    /// Added to the multiplier: 0.5 turns 2 into 2.5.
    float bonusPercent = 0;

    RINGPATH_FIELDS(CritDmgEffect, EquipmentEffect)
};

} // namespace ringpath::game
