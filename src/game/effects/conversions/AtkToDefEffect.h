#pragma once

#include "game/effects/conversions/StatConversionEffect.h"

namespace ringpath::game {

/// 坚毅: one point of defence for every N points of attack, kept current after every action in battle.
class AtkToDefEffect : public AttackDefenseConversionEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(AtkToDef:[+\-]?[\d.]+)", "AtkToDef:N", "坚毅：每N点攻击+1防御", "AtkToDef:3"},
    };
    static constexpr const char* BuffKey = "AtkToDefEffect";

    AtkToDefEffect();

    RINGPATH_FIELDS(AtkToDefEffect, AttackDefenseConversionEffect)
};

} // namespace ringpath::game
