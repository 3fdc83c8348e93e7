#pragma once

#include "game/combat/buffs/LayeredStatBuff.h"

namespace ringpath::game {

/// Layers of lost attack speed, one point a layer.
class SlowBuff : public LayeredStatBuff {
public:
    SlowBuff();

private:
    RINGPATH_FIELDS(SlowBuff, LayeredStatBuff)
};

} // namespace ringpath::game
