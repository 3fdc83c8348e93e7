#pragma once

#include "game/combat/buffs/LayeredStatBuff.h"

namespace ringpath::game {

/// Layers of attack speed, one point a layer.
class HasteBuff : public LayeredStatBuff {
public:
    HasteBuff();

private:
    RINGPATH_FIELDS(HasteBuff, LayeredStatBuff)
};

} // namespace ringpath::game
