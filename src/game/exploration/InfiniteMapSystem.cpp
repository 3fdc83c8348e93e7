#include "game/exploration/InfiniteMapSystem.h"

#include "game/config/MapConfig.h"

namespace ringpath::game {

bool InfiniteMapSystem::IsInfiniteMap(const MapConfig* map)
{
    return map && map->isInfiniteMap;
}

} // namespace ringpath::game
