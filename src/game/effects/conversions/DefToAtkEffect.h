#pragma once

#include "game/effects/conversions/StatConversionEffect.h"

namespace ringpath::game {

/// 铁壁: one point of attack for every N points of defence, kept current after every action in battle.
class DefToAtkEffect : public AttackDefenseConversionEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(DefToAtk:[+\-]?[\d.]+)", "DefToAtk:N", "铁壁：每N点防御+1攻击", "DefToAtk:4"},
    };
    static constexpr const char* BuffKey = "DefToAtkEffect";

    DefToAtkEffect();

    RINGPATH_FIELDS(DefToAtkEffect, AttackDefenseConversionEffect)
};

} // namespace ringpath::game
