/*
 * Plans the floors of each map asset for many run seeds and checks every planned floor against the
 * rules that hold for it. A floor is generated with the names of the sub-maps placed earlier in
 * the same run, then checked against those same names, and only then are its own sub-maps added to
 * them. The set starts empty for each seed, so a sub-map may return in another run but not in the
 * same one.
 */
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/config/MapConfig.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/preview/MapPreviewGenerator.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class EveryMapTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Item data and body prefabs have to be in place before a floor is checked, since the
        // check looks up each monster's name among the loaded bodies.
        DataManager::Init();
        Task loading = PrefabManager::LoadPrefabs();
        Step();
    }

    /// What must hold on every lap of a run, whatever the seed.
    static void CheckLap(const MapConfig& map, const MapPreviewResult& lap, const MapPreviewGenerator::NameSet& placed)
    {
        const int size = map.Size;
        const Vector2Int start = map.startCoordinate;
        const std::string where = fmt::format("{} depth {} seed {}", map.mapName, lap.loopDepth, lap.seed);
        ASSERT_EQ(static_cast<int>(lap.tiles.size()), size * size) << where;
        // Depth counts from 0, so the last lap of a map with a maximum depth of 14 is depth 13. An
        // endless map has no last lap.
        const bool lastLap = !map.isInfiniteMap && lap.loopDepth == map.maxDepth - 1;
        const bool bossLap = map.isBossMap && lastLap;
        int merchants = 0, pathContent = 0;
        for (const auto& [coordinate, tile] : lap.tiles) {
            ASSERT_EQ(tile->tileType, MapPreviewGenerator::GetTileType(map, coordinate.x, coordinate.y)) << where;
            for (const auto& drop : tile->drops) {
                EXPECT_TRUE(drop->item) << where;
                EXPECT_GE(drop->finalAmount, 1) << where << " " << tile->ToString();
            }
            switch (tile->spawnType) {
            case SpawnType::Merchant: ++merchants; break;
            case SpawnType::SubMapEntry:
                ASSERT_TRUE(tile->subMapConfig) << where;
                // Holds names from earlier laps alone, because the caller adds this lap's sub-maps
                // after the check.
                EXPECT_FALSE(placed.contains(tile->subMapConfig->mapName)) << where << ": a sub-map stands twice";
                break;
            case SpawnType::ResourcePoint:
                EXPECT_FALSE(tile->tileType == MapTileType::Outer &&
                             (MapPreviewGenerator::IsCorner(coordinate, size, size) ||
                              MapPreviewGenerator::IsAdjacentToEvac(coordinate, start)))
                    << where << " " << tile->ToString();
                break;
            case SpawnType::Monster:
                // A mixed camp packs several kinds into one name, such as 鹿:10|猪:0.5, so the name
                // is split and each kind must have a body of its own.
                for (const MixedMonsterPart& part : ParseMixedMonsterName(tile->prefabName))
                    EXPECT_TRUE(PrefabManager::bodyPrefabs().contains(part.name)) << where << " " << part.name;
                // Camps keep the rules of boxes too: they stand on the path, stay off the start
                // except on a boss lap, and count towards the path's share.
                [[fallthrough]];
            case SpawnType::Box:
                EXPECT_EQ(tile->tileType, MapTileType::Path) << where;
                EXPECT_TRUE(coordinate != start || bossLap) << where << ": the start holds a camp or a box";
                // A starter weapon box stands outside the share, so it is left out of the count.
                pathContent += tile->boxPoolName != "StarterWeaponBox";
                break;
            default: break;
            }
        }
        EXPECT_LE(merchants, 1) << where;
        const MapPreviewTuningRuntime tuning = MapPreviewTuningRuntime::FromConfig(map.tuningConfig.Get());
        // The path ring has 4 × (size − 3) cells, less the start. For size 10 that is 28 − 1 = 27,
        // and a ratio of 0.4 then allows 10 of them, as 10.8 is rounded down.
        const int candidates = 4 * (size - 3) - 1;
        // The last lap's forced weapon box may come on top of a full share. An endless floor lays out its path by
        // its own rules.
        const int forced = lastLap && tuning.guaranteedWeaponBoxOnLastLayer ? 1 : 0;
        if (!bossLap && !map.isInfiniteMap)
            EXPECT_LE(pathContent,
                      std::max(1, FloorToInt(tuning.maxPathUsageRatio * static_cast<float>(candidates))) + forced)
                << where;
        if (lastLap)
            EXPECT_EQ(lap.GetTile(start)->spawnType, SpawnType::EvacPoint) << where << ": the last floor has no exit";
        if (bossLap) {
            const auto boss = lap.GetTile(map.bossCoord);
            EXPECT_TRUE(boss->isBoss) << where;
            EXPECT_FALSE(boss->drops.empty()) << where;
            EXPECT_FALSE(lap.GetTile(map.bossChestCoord)->drops.empty()) << where << ": an empty boss chest";
        }
    }
};

TEST_F(EveryMapTest, EveryFloorOfEveryMapKeepsItsRulesForManySeeds)
{
    const std::vector<Ref<MapConfig>> maps = Resources::LoadAll<MapConfig>("ScriptableObjects/MapConfig");
    // Guards against a load that finds little or nothing, which would let the loops below pass
    // without checking.
    ASSERT_GE(maps.size(), 12u);
    const int seeds = RunLength(200);
    int laps = 0;
    for (const Ref<MapConfig>& map : maps) {
        // An endless map has no depth to stop at, so a fixed stretch of 40 floors stands for it.
        const int floors = map->isInfiniteMap ? 40 : map->maxDepth;
        for (int seed = 0; seed < seeds; ++seed) {
            MapPreviewGenerator::NameSet placed;
            // Spreads the small consecutive numbers over the range of int. The multiplication
            // wraps on purpose, as signed overflow is undefined in C++.
            const int runSeed = WrappingMultiply(seed, 2654435761u & 0x7fffffff) ^ 0x5bd1e995;
            for (int depth = 0; depth < floors; ++depth) {
                const auto lap = MapPreviewGenerator::Generate(map.Get(), depth, runSeed, map->tuningConfig.Get(),
                                                               std::nullopt, &placed);
                CheckLap(*map, *lap, placed);
                // A fatal assertion leaves only the check itself, so the run is stopped here.
                // Otherwise one broken rule would be reported again for thousands of laps.
                if (testing::Test::HasFailure())
                    return;
                // Comes after the check, or a sub-map would be taken for a repetition of itself.
                for (const auto& [coordinate, tile] : lap->tiles)
                    if (tile->subMapConfig)
                        placed.insert(tile->subMapConfig->mapName);
                ++laps;
            }
        }
    }
    EXPECT_GT(laps, 1000);
}

} // namespace
} // namespace ringpath::game
