/*
 * Declares the defence-for-attack variant of the stat trade, with its entry format, keys and table
 * hook.
 */
#pragma once

#include "game/effects/runes/StatTradeRuneEffect.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

/// Defence up, attack down, for as long as it is worn.
class IronmanRuneEffect : public StatTradeRuneEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Ironman:(\d+)(?:\([+\-]?\d+\))?:(\d+)(?:\([+\-]?\d+\))?)", "Ironman:N:M", "铁人：防御+N%，攻击-M%",
         "Ironman:40:25"},
    };
    // Both keys differ from the Berserker ones, so the two runes' entries stay apart when worn
    // together.
    static constexpr const char* DefBuffKey = "IronmanDef";
    static constexpr const char* AtkBuffKey = "IronmanAtk";

protected:
    const Trade& Traded() const override;

    RINGPATH_FIELDS(IronmanRuneEffect, StatTradeRuneEffect)
};

} // namespace ringpath::game
