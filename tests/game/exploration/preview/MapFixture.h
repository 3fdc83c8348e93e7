/*
 * Builds small map configurations in code, so that tests of the planner do not depend on the
 * game's map assets. A test takes the meadow, changes its rings, pools or flags, plans it and
 * counts the resulting cells by spawn type.
 */
#pragma once

#include "game/config/MapConfig.h"
#include "game/exploration/preview/MapPreviewGenerator.h"
#include "game/items/ItemFixture.h"

namespace ringpath::game {

/// Maps built in code over the fixture's items, and counts of what a plan holds.
class MapFixture : public ItemFixture {
protected:
    // A ring's camps pass at the default weight of 10, so tests about numbers of camps need not
    // allow for spawns left out by chance.
    static MapSpawnEntry Entry(SpawnType type, std::string name, float weight = 10)
    {
        return {.type = type, .prefabName = std::move(name), .spawnWeight = weight, .depthFactor = 0};
    }

    static DropEntry Drop(std::string_view item, float rate, int min = 1, int max = 1)
    {
        return {.item = Def(item), .baseRate = rate, .depthFactor = 0, .minAmount = min, .maxAmount = max};
    }

    /// Three rings: trees outside, deer on the path, bushes inside.
    static std::unique_ptr<MapConfig> Meadow(int size = 10, int maxDepth = 30)
    {
        auto map = std::make_unique<MapConfig>();
        map->mapName = "试验草地";
        map->Size = size;
        map->maxDepth = maxDepth;
        // The index is the ring: 0 for the outer one, 1 for the path, 2 for the inner one.
        map->ringConfigs.resize(3);
        MapSpawnEntry tree = Entry(SpawnType::ResourcePoint, "树");
        tree.drops = {Drop("FixWood", 1, 2, 4)};
        map->ringConfigs[0].spawns = {tree};
        MapSpawnEntry deer = Entry(SpawnType::Monster, "鹿");
        deer.drops = {Drop("FixWood", 0.5)};
        map->ringConfigs[1].spawns = {deer};
        map->ringConfigs[2].spawns = {Entry(SpawnType::ResourcePoint, "浆果丛")};
        // Both pools hold one entry with a base rate of 1, so what a box contains tells which pool
        // it drew from.
        map->itemBoxPool.entries = {{.item = Def("钱币"), .baseRate = 1, .minAmount = 2, .maxAmount = 2}};
        map->weaponBoxPool.entries = {{.item = Def("FixSword"), .baseRate = 1}};
        return map;
    }

    static int Count(const MapPreviewResult& result, SpawnType type)
    {
        return static_cast<int>(
            std::ranges::count_if(result.tiles, [&](const auto& each) { return each.second->spawnType == type; }));
    }
};

} // namespace ringpath::game
