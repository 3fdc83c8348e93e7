/*
 * Supplies the table that makes the shared stat trade raise defence and lower attack.
 */
#include "game/effects/runes/IronmanRuneEffect.h"

namespace ringpath::game {

const StatTradeRuneEffect::Trade& IronmanRuneEffect::Traded() const
{
    // The gained stat comes first, so properties and keys run in the opposite order to the
    // Berserker table.
    static constexpr Trade trade{"Ironman",
                                 PropertyType::Defense,
                                 PropertyType::Attack,
                                 DefBuffKey,
                                 AtkBuffKey,
                                 "铁人 防御+{0:F0}%",
                                 "🛡️ 铁人符文：防御+{0:F0}%，攻击-{1:F0}%"};
    return trade;
}

RINGPATH_EQUIPMENT_EFFECT(IronmanRuneEffect)

} // namespace ringpath::game
