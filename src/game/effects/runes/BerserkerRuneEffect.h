/*
 * Declares the attack-for-defence variant of the stat trade: the entry format, the two keys and
 * the table hook.
 */
#pragma once

#include "game/effects/runes/StatTradeRuneEffect.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

/// Attack up, defence down, for as long as it is worn.
class BerserkerRuneEffect : public StatTradeRuneEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Berserker:(\d+)(?:\([+\-]?\d+\))?:(\d+)(?:\([+\-]?\d+\))?)", "Berserker:N:M", "狂战：攻击+N%，防御-M%",
         "Berserker:40:25"},
    };
    // The two halves of the trade are stored under separate keys, so neither can be mistaken for
    // the other.
    static constexpr const char* AtkBuffKey = "BerserkerAtk";
    static constexpr const char* DefBuffKey = "BerserkerDef";

protected:
    const Trade& Traded() const override;

    RINGPATH_FIELDS(BerserkerRuneEffect, StatTradeRuneEffect)
};

} // namespace ringpath::game
