#pragma once

#include "game/combat/skills/support/RoundBuffSkill.h"

namespace ringpath::game {

/// Raises the holder's defence like a wall for a few of its actions.
class IronWallSkill : public RoundBuffSkill {
public:
    IronWallSkill();

    int defenseBonus = 5;

protected:
    const Row& GetRow() const override;
    int Bonus() const override { return defenseBonus; }

private:
    RINGPATH_FIELDS(IronWallSkill, RoundBuffSkill, defenseBonus)
};

} // namespace ringpath::game
