/*
 * Every accessor of the hub goes through this one lookup.
 */
#include "game/hub/GameContent.h"

#include "engine/core/Store.h"

namespace ringpath::game {

GameContent::Hub& GameContent::Get()
{
    return Store::Get<Hub>();
}

} // namespace ringpath::game
