#pragma once

#include "game/combat/buffs/LayeredStatBuff.h"

namespace ringpath::game {

/// Layers of lost attack, one point a layer.
class WeakenBuff : public LayeredStatBuff {
public:
    WeakenBuff();

private:
    RINGPATH_FIELDS(WeakenBuff, LayeredStatBuff)
};

} // namespace ringpath::game
