#pragma once

#include "game/combat/skills/attacks/PiercingChargeSkill.h"

namespace ringpath::game {

/// A bone spike that hits harder and ignores a share of the target's defence.
class BoneSpikeSkill : public PiercingChargeSkill {
public:
    BoneSpikeSkill() : PiercingChargeSkill(1.5f, 0.3f) {}

private:
    RINGPATH_FIELDS(BoneSpikeSkill, PiercingChargeSkill)
};

} // namespace ringpath::game
