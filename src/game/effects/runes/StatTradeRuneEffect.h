#pragma once

#include "game/effects/EquipmentEffect.h"

#include <string_view>

namespace ringpath::game {

/// A rune that raises one stat by N% and lowers another by M%, in and out of battle, for as long as it is worn.
class StatTradeRuneEffect : public EquipmentEffect {
public:
    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    /// Puts both sources and the label on the owner.
    void ApplyBonus();

    /// Fractions.
    float bonus = 0;
    float penalty = 0;

protected:
    struct Trade {
        std::string_view entryName;
        PropertyType raised, lowered;
        std::string_view raisedKey, loweredKey;
        /// With the bonus in percent.
        std::string_view label;
        /// With the bonus and the penalty in percent.
        std::string_view log;
    };
    virtual const Trade& Traded() const = 0;

    RINGPATH_FIELDS(StatTradeRuneEffect, EquipmentEffect)
};

} // namespace ringpath::game
