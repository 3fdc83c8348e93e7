#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// N shield at every battle start and, with its second entry, its round source refilled to M after each of the
/// wearer's actions. Either entry makes it; it reads both.
class BattleShieldEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(BattleShield:\+?(\d+))", "BattleShield:N", "战斗开始获得N点护盾", "BattleShield:12"},
        {R"(ShieldRegen:\+?(\d+))", "ShieldRegen:N", "每回合恢复N点护盾", "ShieldRegen:3"},
    };
    static constexpr const char* StartKey = "BattleShield";
    static constexpr const char* RoundKey = "ShieldRegen";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    int shieldAmount = 0;
    int shieldRegen = 0;

protected:
    void OnBattleStart() override;
    void OnOwnerAction() override;

public:
    RINGPATH_FIELDS(BattleShieldEffect, EquipmentEffect)
};

} // namespace ringpath::game
