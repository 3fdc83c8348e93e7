#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// A stack of flat defence for the wearer's first M rounds of each battle, on its one defence buff.
class BattleStartDefenseEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(BattleDefense:\+?(\d+)@(\d+))", "BattleDefense:+N@M", "战斗开始防御+N，持续M回合", "BattleDefense:+3@3"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;

    int defenseBonus = 0;
    int duration = 0;

    RINGPATH_FIELDS(BattleStartDefenseEffect, EquipmentEffect)

protected:
    void OnBattleStart() override;
};

} // namespace ringpath::game
