#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// A stack of armour penetration for the wearer's first M rounds of each battle, on its one armour-penetration buff.
class BattleStartArmorPenEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(BattleArmorPen:\+?(\d+)@(\d+))", "BattleArmorPen:+N@M", "战斗开始护甲穿透+N%，持续M回合",
         "BattleArmorPen:+20@5"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;

    /// As a fraction of the target's defence.
    float armorPenPercent = 0;
    int duration = 0;

    RINGPATH_FIELDS(BattleStartArmorPenEffect, EquipmentEffect)

protected:
    void OnBattleStart() override;
};

} // namespace ringpath::game
