#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// Extra armour penetration for the wearer's bow arrows; the bow shot reads it.
class BowArmorPenEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(BowArmorPen:\+?(\d+))", "BowArmorPen:+N", "弓箭护甲穿透+N%", "BowArmorPen:+10"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    /// A fraction: 0.1 is ten percent.
    float ArmorPenetration = 0;

public:
    RINGPATH_FIELDS(BowArmorPenEffect, EquipmentEffect)
};

} // namespace ringpath::game
