#include "game/combat/buffs/Buff.h"

#include "engine/scene/Node.h"

namespace ringpath::game {

RINGPATH_REGISTER(Buff)

void Buff::DestroySelf()
{
    GetNode()->Destroy();
}

} // namespace ringpath::game
