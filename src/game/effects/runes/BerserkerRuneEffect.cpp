/*
 * Supplies the table that makes the shared stat trade raise attack and lower defence.
 */
#include "game/effects/runes/BerserkerRuneEffect.h"

namespace ringpath::game {

const StatTradeRuneEffect::Trade& BerserkerRuneEffect::Traded() const
{
    // Static because a reference to it is returned. Each key must stand in the same order as its
    // property.
    static constexpr Trade trade{"Berserker",
                                 PropertyType::Attack,
                                 PropertyType::Defense,
                                 AtkBuffKey,
                                 DefBuffKey,
                                 "狂战 攻击+{0:F0}%",
                                 "⚔️ 狂战符文：攻击+{0:F0}%，防御-{1:F0}%"};
    return trade;
}

RINGPATH_EQUIPMENT_EFFECT(BerserkerRuneEffect)

} // namespace ringpath::game
