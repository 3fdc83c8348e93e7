#pragma once

#include "game/combat/buffs/Buff.h"

namespace ringpath::game {

/// Undead curse: extra armour penetration on every hit the holder makes for a number of its actions. It outlives
/// the battle.
class UndeadCurseBuff : public Buff {
public:
    UndeadCurseBuff();

    std::string BuffDescription() const override;

    /// A fraction.
    float armorPenetrationBonus = 0.2f;

protected:
    void OnHolderAction() override;
    void OnMakeAttack(AttackDamageMessage& message) override;

private:
    RINGPATH_FIELDS(UndeadCurseBuff, Buff, armorPenetrationBonus)
};

} // namespace ringpath::game
