#pragma once

#include "game/combat/buffs/Buff.h"

namespace ringpath::game {

/// A buff that deals a fixed true damage on each of the holder's actions for its rounds; burn and bleed differ in
/// how applications add up and in their words.
class DamagePerRoundBuff : public Buff {
public:
    /// What one kind shows and raises.
    struct Kind {
        std::string_view word;
        /// Between the damage and "/回合".
        std::string_view unit;
        /// Whether each tick raises the holder's change event.
        bool announcesTicks;
    };

    std::string BuffDescription() const override;

    float damagePerRound = 0;

protected:
    DamagePerRoundBuff(const Kind& kind, const Traits& traits) : Buff(traits), kind(kind) {}
    void OnHolderAction() override;

private:
    const Kind& kind;

    RINGPATH_FIELDS(DamagePerRoundBuff, Buff)
};

} // namespace ringpath::game
