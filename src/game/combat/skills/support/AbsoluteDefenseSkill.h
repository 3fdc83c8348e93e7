#pragma once

#include "game/combat/skills/support/RoundBuffSkill.h"

namespace ringpath::game {

/// Raises the holder's defence for a few of its actions.
class AbsoluteDefenseSkill : public RoundBuffSkill {
public:
    AbsoluteDefenseSkill();

    int defenseBonus = 5;

protected:
    const Row& GetRow() const override;
    int Bonus() const override { return defenseBonus; }

private:
    RINGPATH_FIELDS(AbsoluteDefenseSkill, RoundBuffSkill, defenseBonus)
};

} // namespace ringpath::game
