/*
 * Plans laps of small maps built in code and checks where things stand: rings, exit, resources,
 * camps, boxes, bosses, starter weapons, sub-maps and merchants. A plan follows from the map, the
 * depth and the seed, so a test fixes these three, changes one setting and reads the cells of the
 * result. Where a rule involves chance, the test repeats it over several seeds or sets the rates
 * and ranges so that the outcome is certain. What stands once in a whole run is tracked by the
 * caller, who passes a set of names from lap to lap.
 */
#include "MapFixture.h"
#include "engine/core/Random.h"

namespace ringpath::game {
namespace {

class MapPreviewGeneratorTest : public MapFixture {};

TEST_F(MapPreviewGeneratorTest, EveryCellHasARecordInItsRing)
{
    const auto map = Meadow(10, 30);
    const auto result = MapPreviewGenerator::Generate(map.get(), 0, 1234, nullptr);
    ASSERT_EQ(result->tiles.size(), 100u);
    std::map<MapTileType, int> rings;
    for (const auto& [coordinate, tile] : result->tiles) {
        ++rings[tile->tileType];
        EXPECT_EQ(tile->coordinate, coordinate);
    }
    // For size 10 the outer ring has 4 × 9 = 36 cells, the path just inside it 4 × 7 = 28, and the
    // 6 × 6 square that remains has 36, which makes 100 together.
    EXPECT_EQ(rings[MapTileType::Outer], 36);
    EXPECT_EQ(rings[MapTileType::Path], 28);
    EXPECT_EQ(rings[MapTileType::Inner], 36);
    // The order of the cells matters to callers that walk the whole plan, so it is fixed here: by
    // x first, then by z.
    EXPECT_EQ(result->tiles.begin()->first, Vector2Int(0, 0));
    EXPECT_EQ(std::next(result->tiles.begin())->first, Vector2Int(0, 1)) << "x outer, z inner";
    // A coordinate beyond the grid gives null on either side, below 0 as well as at the size
    // itself.
    EXPECT_EQ(result->GetTile({-1, 0}), nullptr);
    EXPECT_EQ(result->GetTile({10, 0}), nullptr);

    // The search result is used without a check, because the corners of this map's outer ring hold
    // no resource and so an empty cell exists.
    const PreviewTileInfo empty = *std::ranges::find_if(result->tiles, [](const auto& each) {
                                       return each.second->spawnType == SpawnType::None;
                                   })->second;
    EXPECT_FALSE(empty.hasSpawn);
    EXPECT_EQ(empty.prefabName, "");
    EXPECT_EQ(empty.spawnAmount, 0);
    EXPECT_EQ(empty.displayName, "空地");
    EXPECT_TRUE(empty.drops.empty());
    EXPECT_FALSE(empty.boxPoolName);
    EXPECT_FALSE(empty.subMapConfig);
}

TEST_F(MapPreviewGeneratorTest, TheEvacuationPointFollowsTheStageAndTheDepthLimit)
{
    struct Case {
        int depth, maxDepth;
        MapRegionStage stage;
        bool evac;
    };
    // Depths count from 0, stage ranges from 1. With a maximum of 30 or 50, depth 5 is floor 6 and
    // opens the shallow stage, and depth 34 is floor 35 and opens the deep one. With ten floors
    // the stages are squeezed together, so depth 2 is already shallow, and among the cases listed
    // only the last depth has an exit. A negative depth is planned as depth 0.
    const Case cases[] = {
        {0, 30, MapRegionStage::Entrance, true},  {4, 30, MapRegionStage::Entrance, true},
        {5, 30, MapRegionStage::Shallow, true},   {6, 30, MapRegionStage::Shallow, false},
        {14, 30, MapRegionStage::Shallow, false}, {17, 30, MapRegionStage::Center, true},
        {33, 50, MapRegionStage::Center, false},  {34, 50, MapRegionStage::Deep, true},
        {35, 50, MapRegionStage::Deep, false},    {0, 10, MapRegionStage::Entrance, false},
        {1, 10, MapRegionStage::Entrance, false}, {2, 10, MapRegionStage::Shallow, false},
        {8, 10, MapRegionStage::Deep, false},     {9, 10, MapRegionStage::Deep, true},
        {0, 1, MapRegionStage::Deep, true},       {-2, 30, MapRegionStage::Entrance, true},
    };
    for (const Case& each : cases) {
        const auto map = Meadow(10, each.maxDepth);
        const auto result = MapPreviewGenerator::Generate(map.get(), each.depth, 1234, nullptr);
        EXPECT_EQ(result->stage, each.stage) << each.depth << "/" << each.maxDepth;
        EXPECT_EQ(result->GetTile({1, 1})->spawnType == SpawnType::EvacPoint, each.evac)
            << each.depth << "/" << each.maxDepth;
        EXPECT_EQ(result->loopDepth, std::max(each.depth, 0));
    }
    EXPECT_EQ(MapPreviewGenerator::GetStage(34), MapRegionStage::Deep);
    EXPECT_EQ(MapPreviewGenerator::GetStage(33), MapRegionStage::Center);

    const std::pair<int, int> tenFloors[] = {{1, 2}, {3, 5}, {6, 7}, {8, 10}};
    // A maximum depth of 0 means no limit, and the deep stage is then reported up to floor 100.
    // Both bounds are inclusive, so each stage begins one floor after the one before it.
    const std::pair<int, int> unlimited[] = {{1, 5}, {6, 15}, {16, 34}, {35, 100}};
    for (int stage = 0; stage < 4; ++stage) {
        int first = 0, last = 0;
        MapPreviewGenerator::GetStageDepthRange(static_cast<MapRegionStage>(stage), 10, first, last);
        EXPECT_EQ(std::pair(first, last), tenFloors[stage]) << stage;
        MapPreviewGenerator::GetStageDepthRange(static_cast<MapRegionStage>(stage), 0, first, last);
        EXPECT_EQ(std::pair(first, last), unlimited[stage]) << stage;
    }
}

TEST_F(MapPreviewGeneratorTest, NoOuterResourceStandsOnACornerOrBesideTheExit)
{
    const auto map = Meadow(10, 30);
    MapPreviewTuningConfig everywhere;
    // A rate of 1 fills each outer cell that may hold a resource, so the cells that stay empty are
    // the excluded ones.
    everywhere.outerResourceBaseRate = 1;
    const auto result = MapPreviewGenerator::Generate(map.get(), 0, 1234, &everywhere);
    for (const Vector2Int& free : {Vector2Int(0, 0), {9, 0}, {0, 9}, {9, 9}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {0, 0}})
        EXPECT_EQ(result->GetTile(free)->spawnType, SpawnType::None) << free.x << "," << free.y;
    EXPECT_EQ(result->GetTile({3, 0})->spawnType, SpawnType::ResourcePoint);
    EXPECT_EQ(result->GetTile({3, 0})->displayName, fmt::format("树 x{}", result->GetTile({3, 0})->spawnAmount));
    const auto outerTrees = std::ranges::count_if(result->tiles, [](const auto& each) {
        return each.second->tileType == MapTileType::Outer && each.second->spawnType == SpawnType::ResourcePoint;
    });
    // The exit at (1, 1) touches five outer cells, diagonals included, but (0, 0) is already
    // counted as a corner. That leaves 36 − 4 − 4 = 28.
    EXPECT_EQ(outerTrees, 36 - 4 - 4) << "every outer cell but the corners and the exit's neighbours";
}

TEST_F(MapPreviewGeneratorTest, APlanIsAFunctionOfMapDepthAndSeed)
{
    const auto map = Meadow(10, 30);
    // Flattens a plan into text, cell by cell in the map's order and with the drops, so that two
    // plans can be compared as a whole.
    const auto describe = [](const MapPreviewResult& result) {
        std::string text;
        for (const auto& [coordinate, tile] : result.tiles) {
            text += tile->ToString() + tile->prefabName + std::to_string(tile->spawnAmount);
            for (const auto& drop : tile->drops)
                text += drop->ToString();
            text += "\n";
        }
        return text;
    };
    const auto first = MapPreviewGenerator::Generate(map.get(), 3, 77, nullptr);
    EXPECT_EQ(describe(*first), describe(*MapPreviewGenerator::Generate(map.get(), 3, 77, nullptr)));
    EXPECT_NE(describe(*first), describe(*MapPreviewGenerator::Generate(map.get(), 4, 77, nullptr)));
    // The lap's seed combines the run seed, the depth's term and the map's instance id by
    // exclusive or. Combining two laps of one run cancels what they share and leaves the two depth
    // terms.
    EXPECT_EQ(MapPreviewGenerator::LapSeed(*map, 3, 77) ^ MapPreviewGenerator::LapSeed(*map, 4, 77),
              (3 * 73856093) ^ (4 * 73856093));
    // The seed takes a negative depth as it is, although the plan itself reports depth 0.
    EXPECT_EQ(MapPreviewGenerator::LapSeed(*map, -2, 77), 77 ^ (-2 * 73856093) ^ map->InstanceId());
    EXPECT_THROW(MapPreviewGenerator::Generate(nullptr, 0, 1, nullptr), MissingReference);

    // A map that leaves out its inner ring plans its path as the same map completed with an empty one.
    map->ringConfigs.resize(2);
    const std::string withoutInner = describe(*MapPreviewGenerator::Generate(map.get(), 3, 77, nullptr));
    map->EnsureRings();
    EXPECT_EQ(withoutInner, describe(*MapPreviewGenerator::Generate(map.get(), 3, 77, nullptr)));
}

TEST_F(MapPreviewGeneratorTest, AnAssetsTuningIsClampedWhereARuleWouldBreak)
{
    MapPreviewTuningConfig config;
    config.maxPathUsageRatio = 0;
    config.monsterDepthAddEveryN = 0;
    config.boxDepthAddEveryN = -3;
    config.dropDepthGrowthRate = 0;
    config.globalDropMultiplier = -1;
    config.extraRollEveryNDepth = 0;
    config.outerResourceMin = 5;
    // Values out of range are corrected when the asset is read, not in the asset itself. Intervals
    // below 1 become 1, the usage ratio is kept between 0.1 and 1, and a negative multiplier
    // becomes 0.
    const MapPreviewTuningRuntime tuning = MapPreviewTuningRuntime::FromConfig(&config);
    EXPECT_FLOAT_EQ(tuning.maxPathUsageRatio, 0.1f);
    EXPECT_FLOAT_EQ(tuning.monsterDepthAddEveryN, 1);
    EXPECT_FLOAT_EQ(tuning.boxDepthAddEveryN, 1);
    EXPECT_FLOAT_EQ(tuning.dropDepthGrowthRate, 0.0001f);
    EXPECT_FLOAT_EQ(tuning.globalDropMultiplier, 0);
    EXPECT_EQ(tuning.extraRollEveryNDepth, 1);
    EXPECT_EQ(tuning.outerResourceMin, 5) << "ranges are taken as they are";
    config.maxPathUsageRatio = 3;
    EXPECT_FLOAT_EQ(MapPreviewTuningRuntime::FromConfig(&config).maxPathUsageRatio, 1);
    // Without an asset the defaults apply. Their multiplier of 0.4 is the factor behind the scaled
    // amounts in the drop tests.
    EXPECT_FLOAT_EQ(MapPreviewTuningRuntime::FromConfig(nullptr).globalDropMultiplier, 0.4f);
    EXPECT_TRUE(MapPreviewTuningRuntime::Default.guaranteedWeaponBoxOnLastLayer);
}

TEST_F(MapPreviewGeneratorTest, CampsAndBoxesTakeAtMostTheirShareOfThePath)
{
    const auto map = Meadow(10, 30);
    MapPreviewTuningConfig crowded;
    // Asks for 30 camps and 30 boxes where there are 27 candidate cells, so the share is the limit
    // that takes effect.
    crowded.entranceMonsterMin = crowded.entranceMonsterMax = 30;
    crowded.entranceBoxMin = crowded.entranceBoxMax = 30;
    // The caps are rounded down: 27 × 0.4 = 10.8 gives 10, 27 × 0.1 = 2.7 gives 2, and a ratio of
    // 1 gives all 27.
    for (const auto& [ratio, cap] : {std::pair{0.4f, 10}, {0.1f, 2}, {1.0f, 27}}) {
        crowded.maxPathUsageRatio = ratio;
        for (int seed = 0; seed < 20; ++seed) {
            const auto result = MapPreviewGenerator::Generate(map.get(), 0, seed, &crowded);
            // 28 path cells without the exit's: 27 candidates.
            const int used = Count(*result, SpawnType::Monster) + Count(*result, SpawnType::Box);
            EXPECT_LE(used, cap) << ratio;
            // Camps are placed ahead of boxes and use up the whole cap, which leaves no room for a
            // box in these plans.
            EXPECT_EQ(Count(*result, SpawnType::Monster), cap) << "deer of weight 10 always pass";
        }
    }
}

TEST_F(MapPreviewGeneratorTest, ABossMapsLastLapHoldsOnlyTheBossAndItsChest)
{
    auto map = Meadow(6, 3);
    map->isBossMap = true;
    map->bossCoord = {4, 4};
    map->bossChestCoord = {3, 4};
    MapSpawnEntry boss = Entry(SpawnType::Monster, "赤血灵鹿", 1);
    boss.isBoss = true;
    // With a rate of 0 the roll cannot succeed, so the one drop found on the boss comes from the
    // fallback, which reports a rate of 1.
    boss.drops = {Drop("FixWood", 0)};
    map->ringConfigs[1].spawns.push_back(boss);
    for (int seed = 0; seed < 10; ++seed) {
        // Depth 2 is the last lap of a map three deep. The deer is still among the ring's spawns,
        // so a single monster shows that ordinary camps are held back on that lap.
        const auto last = MapPreviewGenerator::Generate(map.get(), 2, seed, nullptr);
        const auto& bossCell = *last->GetTile({4, 4});
        EXPECT_EQ(bossCell.prefabName, "赤血灵鹿");
        EXPECT_TRUE(bossCell.isBoss);
        ASSERT_EQ(bossCell.drops.size(), 1u) << "a boss that drops nothing still yields its first drop";
        EXPECT_EQ(bossCell.drops[0]->finalRate, 1);
        EXPECT_EQ(last->GetTile({3, 4})->prefabName, "WeaponBox");
        EXPECT_EQ(last->GetTile({3, 4})->boxPoolName, "WeaponBox");
        EXPECT_EQ(Count(*last, SpawnType::Monster), 1);
        EXPECT_EQ(Count(*last, SpawnType::Box), 1);
        EXPECT_EQ(last->GetTile({1, 1})->spawnType, SpawnType::EvacPoint);

        // The same seed at depth 0 shows that boss and chest belong to the last lap and do not
        // appear earlier.
        const auto earlier = MapPreviewGenerator::Generate(map.get(), 0, seed, nullptr);
        EXPECT_EQ(Count(*earlier, SpawnType::Box), 0) << "no boxes before the last lap";
        for (const auto& [coordinate, tile] : earlier->tiles)
            EXPECT_FALSE(tile->isBoss);
    }
}

TEST_F(MapPreviewGeneratorTest, TheLastLapsFirstBoxIsAWeaponBox)
{
    const auto map = Meadow(6, 14);
    MapPreviewTuningConfig noBoxes;
    // Ordinary boxes of the shallow stage are turned down to zero, so the one box found on the
    // last lap, depth 13 of 14, is the one that the guarantee puts there.
    noBoxes.shallowBoxMin = noBoxes.shallowBoxMax = 0;
    for (int seed = 0; seed < 20; ++seed) {
        const auto result = MapPreviewGenerator::Generate(map.get(), 13, seed, &noBoxes);
        ASSERT_EQ(Count(*result, SpawnType::Box), 1) << seed;
        const auto box = std::ranges::find_if(result->tiles, [](const auto& each) {
                             return each.second->spawnType == SpawnType::Box;
                         })->second;
        EXPECT_EQ(box->prefabName, "WeaponBox");
        ASSERT_FALSE(box->drops.empty());
        // The weapon pool holds a certain sword and the item pool coins, so the sword proves that
        // the box drew from the weapon pool.
        EXPECT_EQ(box->drops[0]->item.Get(), Def("FixSword").Get());
    }
}

TEST_F(MapPreviewGeneratorTest, TheFirstChapterGivesAStarterWeaponOnTheThirdAndFifthFloor)
{
    auto map = Meadow(6, 30);
    // The rule goes by the map's name, so the meadow takes that name. Its camps and pools are
    // emptied so that the weapon cannot come from them.
    map->mapName = "云杉原野";
    map->ringConfigs[1].spawns.clear();
    map->itemBoxPool.entries.clear();
    map->weaponBoxPool.entries.clear();
    const std::set<std::string> third{"木棍", "石斧", "燧石刀", "木盾"}, fifth{"燧石矛", "木剑", "粗制弓", "木甲"};
    for (int depth = 0; depth < 7; ++depth) {
        const auto result = MapPreviewGenerator::Generate(map.get(), depth, 5, nullptr);
        const auto starter = std::ranges::find_if(
            result->tiles, [](const auto& each) { return each.second->boxPoolName == "StarterWeaponBox"; });
        // Depths 2 and 4 are the third and fifth floor, and each draws one weapon from its own
        // set. On the other depths the search must come back empty.
        ASSERT_EQ(starter != result->tiles.end(), depth == 2 || depth == 4) << depth;
        if (starter == result->tiles.end())
            continue;
        ASSERT_EQ(starter->second->drops.size(), 1u);
        const std::string name = starter->second->drops[0]->item->itemName;
        EXPECT_TRUE((depth == 2 ? third : fifth).contains(name)) << name;
    }
}

TEST_F(MapPreviewGeneratorTest, MixedCampsNameTheirKindsWithWeightsThatReadBack)
{
    auto map = Meadow(10, 30);
    MapRingConfig& path = map->ringConfigs[1];
    path.mixedMonsterSpawn = true;
    path.roomMonsterMin = path.roomMonsterMax = 3;
    path.spawns.push_back(Entry(SpawnType::Monster, "猪", 0.5f));
    const auto result = MapPreviewGenerator::Generate(map.get(), 0, 9, nullptr);
    const auto camp = std::ranges::find_if(result->tiles, [](const auto& each) {
                          return each.second->spawnType == SpawnType::Monster;
                      })->second;
    // The camp's name lists the kinds in the ring's order with their weights, in a form that the
    // parser below can split again. The number of bodies goes into the display name only.
    EXPECT_EQ(camp->prefabName, "鹿:10|猪:0.5");
    EXPECT_EQ(camp->displayName, "混合怪物 x3");
    const std::vector<MixedMonsterPart> parts = ParseMixedMonsterName(camp->prefabName);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].name, "猪");
    EXPECT_FLOAT_EQ(parts[1].weight, 0.5f);
    // Spaces around a name are trimmed and a missing weight counts as 1. A weight that is not a
    // number is not cut off but stays part of the name.
    EXPECT_FLOAT_EQ(ParseMixedMonsterName(" 狼 |狐:x")[0].weight, 1);
    EXPECT_EQ(ParseMixedMonsterName(" 狼 |狐:x")[1].name, "狐:x");

    // A mixed ring with a single candidate of weight 0 still makes a camp, without a name or drops.
    path.spawns = {Entry(SpawnType::Monster, "鹿", 0)};
    const auto nameless = MapPreviewGenerator::Generate(map.get(), 0, 9, nullptr);
    const auto lone = std::ranges::find_if(
        nameless->tiles, [](const auto& each) { return each.second->spawnType == SpawnType::Monster; });
    ASSERT_NE(lone, nameless->tiles.end());
    EXPECT_EQ(lone->second->displayName, "怪物");
    EXPECT_EQ(lone->second->prefabName, "");
    EXPECT_TRUE(lone->second->drops.empty());
    path.mixedMonsterSpawn = false;
    // With mixing off, the same candidate of weight 0 makes no camp at all, so the nameless camp
    // is particular to mixed rings.
    EXPECT_EQ(Count(*MapPreviewGenerator::Generate(map.get(), 0, 9, nullptr), SpawnType::Monster), 0);
}

TEST_F(MapPreviewGeneratorTest, SubMapsStandOnceARunAndOneMerchantALap)
{
    auto map = Meadow(6, 30);
    MapConfig garden;
    garden.mapName = "试验果园";
    MapSpawnEntry entry = Entry(SpawnType::SubMapEntry, "SubMapEntry");
    entry.subMapConfig = Ref<MapConfig>(&garden);
    // Weighted for the entrance and not for the shallow stage, so the sub-map can appear at depths
    // 0 to 4 only.
    entry.stageWeights = {.enableStageWeight = true, .entranceWeight = 1, .shallowWeight = 0};
    MapSpawnEntry merchant = Entry(SpawnType::Merchant, "流浪狼商人");
    merchant.stageWeights = {.enableStageWeight = true};
    // The merchant is listed twice to show that the limit of one per lap holds for the kind and
    // not for the entry.
    map->ringConfigs[2].spawns = {entry, merchant, merchant};
    for (int seed = 0; seed < 30; ++seed) {
        // A fresh set for each seed makes each seed a run of its own.
        MapPreviewGenerator::NameSet placed;
        int entries = 0, merchants = 0;
        // Fifteen depths cover the entrance, 0 to 4, and the shallow stage, 5 to 14.
        for (int depth = 0; depth < 15; ++depth) {
            const auto result = MapPreviewGenerator::Generate(map.get(), depth, seed, nullptr, std::nullopt, &placed);
            entries += Count(*result, SpawnType::SubMapEntry);
            EXPECT_LE(Count(*result, SpawnType::Merchant), 1);
            merchants += Count(*result, SpawnType::Merchant);
            for (const auto& [coordinate, tile] : result->tiles)
                if (tile->subMapConfig) {
                    EXPECT_EQ(tile->displayName, "试验果园");
                    EXPECT_LT(depth, 5) << "weighted in the entrance only";
                    // The caller records the sub-map after the lap is planned. Later laps of the
                    // run read the set and leave that sub-map out, which keeps the total at one.
                    placed.insert(tile->subMapConfig->mapName);
                }
        }
        EXPECT_EQ(entries, 1) << seed;
        EXPECT_GE(merchants, 1) << "each of two stages has one layer with a merchant";
    }
    // Without stage weights the entry is not placed on any of the five entrance laps. No set of
    // placed names is passed here, so an earlier placement cannot be the reason.
    map->ringConfigs[2].spawns[0].stageWeights.enableStageWeight = false;
    for (int depth = 0; depth < 5; ++depth)
        EXPECT_EQ(Count(*MapPreviewGenerator::Generate(map.get(), depth, 3, nullptr), SpawnType::SubMapEntry), 0);
}

} // namespace
} // namespace ringpath::game
