#pragma once

#include "game/combat/skills/attacks/PiercingChargeSkill.h"

namespace ringpath::game {

/// An undead charge that hits harder and ignores most of the target's defence.
class UndeadChargeSkill : public PiercingChargeSkill {
public:
    UndeadChargeSkill() : PiercingChargeSkill(2, 0.7f) {}

private:
    RINGPATH_FIELDS(UndeadChargeSkill, PiercingChargeSkill)
};

} // namespace ringpath::game
