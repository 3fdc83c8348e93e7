#include "game/exploration/InfiniteMapSystem.h"

#include "game/config/MapConfig.h"

namespace ringpath::game {

bool InfiniteMapSystem::IsInfiniteMap(const MapConfig* map)
{
    return map && map->isInfiniteMap;
}

namespace {

/// From the shallowest floors down: the last floor of the band, its equipment and its lowest quality.
struct EquipmentBand {
    int lastFloor;
    InfiniteMapSystem::EquipmentConfig config;
    int minQuality;
};

constexpr EquipmentBand EquipmentBands[] = {
    {5, {1, 1, 1}, 0},  {10, {1, 1, 2}, 1}, {15, {1, 2, 2}, 2}, {20, {1, 2, 3}, 3},
    {25, {1, 3, 3}, 3}, {30, {1, 3, 3}, 4}, {40, {1, 3, 4}, 4}, {50, {1, 4, 4}, 5},
};
constexpr EquipmentBand DeepestBand{0, {1, 4, 4}, 6};

const EquipmentBand& BandOf(int floor)
{
    for (const EquipmentBand& band : EquipmentBands)
        if (floor <= band.lastFloor)
            return band;
    return DeepestBand;
}

} // namespace

InfiniteMapSystem::EquipmentConfig InfiniteMapSystem::GetEquipmentConfig(int floor)
{
    return BandOf(floor).config;
}

int InfiniteMapSystem::GetMinEquipmentQuality(int floor)
{
    return BandOf(floor).minQuality;
}

} // namespace ringpath::game
