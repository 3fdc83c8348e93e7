#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// The clay ring: N shield right after every battle is made and M after each of the wearer's actions, both growing
/// with the item's quality. Its label shows its numbers.
class ClayRingShieldEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(ClayShield:(\d+)(?:\(\+(\d+)\))?:(\d+)(?:\(\+(\d+)\))?)", "ClayShield:N(+G):M(+G)",
         "战斗开始N护盾，每回合M护盾", "ClayShield:6(+2):3(+2)"},
    };
    static constexpr const char* SHIELD_KEY = "ClayRingShield";
    static constexpr const char* RoundKey = "ClayRingShield_round";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;

    float startShield = 0;
    float roundShield = 0;

protected:
    void OnBattleCreated() override;
    void OnOwnerAction() override;

public:
    RINGPATH_FIELDS(ClayRingShieldEffect, EquipmentEffect)
};

} // namespace ringpath::game
