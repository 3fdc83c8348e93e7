#pragma once

#include "game/combat/skills/support/RoundBuffSkill.h"

namespace ringpath::game {

/// A warning whistle that quickens the holder for a few of its actions.
class AlertWhistleSkill : public RoundBuffSkill {
public:
    AlertWhistleSkill();

    int attackSpeedBonus = 2;

protected:
    const Row& GetRow() const override;
    int Bonus() const override { return attackSpeedBonus; }

private:
    RINGPATH_FIELDS(AlertWhistleSkill, RoundBuffSkill, attackSpeedBonus)
};

} // namespace ringpath::game
