#pragma once

#include "game/combat/buffs/StackableEffectBuff.h"

namespace ringpath::game {

/// Stacks of extra armour penetration, as fractions, added to every attack the holder makes.
class ArmorPenBuff : public StackableEffectBuff {
public:
    ArmorPenBuff() : StackableEffectBuff(/*watchesAttacks=*/true) {}

    float CurrentArmorPenetration() const { return TotalValue(); }
    std::string EffectUnit() const override { return "%"; }
    std::string EffectName() const override { return "护甲穿透"; }

protected:
    void OnMakeAttack(AttackDamageMessage& message) override;

private:
    RINGPATH_FIELDS(ArmorPenBuff, StackableEffectBuff)
};

} // namespace ringpath::game
