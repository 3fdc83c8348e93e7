#pragma once

#include "game/combat/skills/support/RoundBuffSkill.h"

namespace ringpath::game {

/// Raises the holder's defence like a wall for a few of its actions.
class IronWallSkill : public RoundBuffSkill {
public:
    IronWallSkill() : RoundBuffSkill(IronWall) {}

    int defenseBonus = 5;

protected:
    int Bonus() const override { return defenseBonus; }

private:
    RINGPATH_FIELDS(IronWallSkill, RoundBuffSkill, defenseBonus)
};

} // namespace ringpath::game
