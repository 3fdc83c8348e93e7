#pragma once

#include "game/combat/buffs/Buff.h"

namespace ringpath::game {

/// Deer agility: extra attack speed for a number of the holder's actions; using the skill again does not lengthen
/// it. It outlives the battle.
class DeerAgilityBuff : public Buff {
public:
    DeerAgilityBuff();

    std::string BuffDescription() const override;
    void OnAdd() override;
    void OnRemove() override;

    float attackSpeedBonus = 10;
    std::string modifierKey = "鹿灵轻盈";

protected:
    void OnHolderAction() override;

private:
    void ApplyEffect();
    void RemoveEffect();

    RINGPATH_FIELDS(DeerAgilityBuff, Buff, attackSpeedBonus, modifierKey)
};

} // namespace ringpath::game
