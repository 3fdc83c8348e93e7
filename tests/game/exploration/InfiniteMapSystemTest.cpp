/*
 * Tests the endless maps on three levels: the static tables that choose monsters, bosses, gems and
 * chances for a floor, the saved record of the highest floor reached, and the floor plans made by
 * MapPreviewGenerator. The table tests call static functions and need no fixture, while the others
 * load the game data and create the systems first. Plans are made for a map, floor and seed, then
 * searched by spawn type and compared with the same tables. Many checks run over a range of floors
 * or seeds because the contents are drawn at random.
 */
#include "game/exploration/InfiniteMapSystem.h"

#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/config/MapConfig.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/drops/GemPitySystem.h"
#include "game/exploration/preview/MapPreviewGenerator.h"
#include "game/save/SaveManager.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ringpath::game {
namespace {

using testing::ElementsAre;

// The name serves both as the key of the floor record and as the last part of the resource path
// that Map builds.
constexpr std::string_view ChiefRoom = "石溪村长房间";
constexpr std::string_view Tower = "次元之塔";

// Gives each test loaded data and both systems. Floors dereferences the instance without a check,
// so it may be called only after SetUp has created it.
class InfiniteMapSystemTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        DataManager::Init();
        // The task is kept in a local until SetUp returns, so it is still alive during the Step
        // below.
        Task loading = PrefabManager::LoadPrefabs();
        InfiniteMapSystem::AutoCreate();
        GemPitySystem::AutoCreate();
        Step();
    }

    static InfiniteMapSystem& Floors() { return *InfiniteMapSystem::Instance(); }

    static Ref<MapConfig> Map(std::string_view name)
    {
        return Resources::Load<MapConfig>("ScriptableObjects/MapConfig/" + std::string(name));
    }

    // Floors count from 1 here while the generator's depth counts from 0, so floor 1 is depth 0.
    // The local reference holds the config while its raw pointer is in use.
    static std::shared_ptr<MapPreviewResult> Floor(std::string_view map, int floor, int seed = 7)
    {
        const Ref<MapConfig> config = Map(map);
        return MapPreviewGenerator::Generate(config.Get(), floor - 1, seed, config->tuningConfig.Get());
    }

    static std::vector<std::shared_ptr<PreviewTileInfo>> Tiles(const MapPreviewResult& preview, SpawnType type)
    {
        std::vector<std::shared_ptr<PreviewTileInfo>> tiles;
        for (const auto& [coordinate, tile] : preview.tiles)
            if (tile->spawnType == type)
                tiles.push_back(tile);
        return tiles;
    }
};

TEST(InfiniteMapTables, FloorsPickTheirBandsBossesAndChances)
{
    EXPECT_TRUE(InfiniteMapSystem::IsInfiniteMap(ChiefRoom));
    EXPECT_TRUE(InfiniteMapSystem::IsInfiniteMap(Tower));
    EXPECT_FALSE(InfiniteMapSystem::IsInfiniteMap(std::string_view("云杉原野")));

    // Bands by floor, the deepest beyond the table.
    struct Band {
        int floor;
        std::string_view first;
        int minCount, maxCount;
    };
    // The floors sit on both sides of the band edges, 10 against 11 and 50 against 51. A negative
    // floor fits no band and gets the deepest one, just as floors beyond the table do.
    for (const Band& band : {Band{1, "鹿", 1, 1}, Band{10, "鹿", 1, 1}, Band{11, "成年鹿", 1, 2},
                             Band{50, "骷髅弓箭手", 2, 3}, Band{51, "铁甲羊", 3, 4}, Band{-3, "铁甲羊", 3, 4}}) {
        const InfiniteMapSystem::MonsterConfig config = InfiniteMapSystem::GetMonsterConfig(band.floor);
        EXPECT_EQ(config.monsters.front(), band.first) << band.floor;
        EXPECT_EQ(config.minCount, band.minCount) << band.floor;
        EXPECT_EQ(config.maxCount, band.maxCount) << band.floor;
    }

    // The tower's bosses take turns every boss floor; off the tower the chief holds every twentieth.
    const std::vector<std::string> towerBosses = {
        InfiniteMapSystem::GetBossName(3, 3, true), InfiniteMapSystem::GetBossName(6, 3, true),
        InfiniteMapSystem::GetBossName(9, 3, true), InfiniteMapSystem::GetBossName(12, 3, true),
        InfiniteMapSystem::GetBossName(15, 3, true)};
    // With a boss every 3 floors, floor 15 holds the fifth boss, and as the round has four names
    // it starts again with the first.
    EXPECT_THAT(towerBosses, ElementsAre("米咚咚", "卡咚咚", "苏咚咚", "石溪村长", "米咚咚"));
    EXPECT_EQ(InfiniteMapSystem::GetBossName(20, 5, false), "石溪村长");
    EXPECT_EQ(InfiniteMapSystem::GetBossName(40, 5, false), "石溪村长");
    // Off the tower a boss floor that isn't a multiple of twenty draws one of three names at
    // random, so the test can only ask for membership.
    EXPECT_THAT(InfiniteMapSystem::GetBossName(5, 5, false), testing::AnyOf("米咚咚", "卡咚咚", "苏咚咚"));
    // An empty name means that the floor has no boss. Floor 0 must give one too, although it
    // divides evenly by the interval.
    EXPECT_EQ(InfiniteMapSystem::GetBossName(4, 5, false), "");
    EXPECT_EQ(InfiniteMapSystem::GetBossName(0, 5, true), "");

    struct Chance {
        int floor;
        float element;
    };
    // The chance is 0 below floor 60, starts at 0.1 and grows by 0.05 for every ten floors up to
    // 0.5. Floor 139 has seven full steps, 0.1 + 7 * 0.05 = 0.45, and the eighth at 140 reaches
    // the cap.
    for (const Chance& row : {Chance{59, 0}, Chance{60, 0.1f}, Chance{69, 0.1f}, Chance{70, 0.15f}, Chance{139, 0.45f},
                              Chance{140, 0.5f}, Chance{900, 0.5f}})
        EXPECT_FLOAT_EQ(InfiniteMapSystem::GetElementStoneDropChance(row.floor), row.element) << row.floor;
    EXPECT_FLOAT_EQ(InfiniteMapSystem::CalculateBossScalePercent(20), 0.5f);

    // The path is the ring one cell inside the border. On a 10 by 10 map it spans 1 to 8 on both
    // axes, so it has 4 * 7 = 28 cells. It runs along y = 1 to (8, 1) at index 7, up to (8, 8) at
    // index 14, then back round to (1, 2), beside its start.
    const std::vector<Vector2Int> path = InfiniteMapSystem::GetPathCoords(10, 10);
    ASSERT_EQ(path.size(), 28u);
    EXPECT_EQ(path.front(), Vector2Int(1, 1));
    EXPECT_EQ(path[8], Vector2Int(8, 2));
    EXPECT_EQ(path[15], Vector2Int(7, 8));
    EXPECT_EQ(path.back(), Vector2Int(1, 2));
    EXPECT_EQ(InfiniteMapSystem::GetAllGems().size(), 12u);
}

TEST(InfiniteMapTables, GemsComeByTheirWeightsAndTheRareTiersGrowWithDepth)
{
    // At floor 1 a tier-1 gem weighs 100.05 against 50.4 for the four of tier 2 together: about 71 % and 12 %.
    const auto shareOfFirstTier = [](int floor) {
        Random random(11);
        int first = 0;
        const auto gems = InfiniteMapSystem::GetAllGems();
        for (int draw = 0; draw < 20000; ++draw) {
            const std::string_view gem = InfiniteMapSystem::SelectGem(floor, random);
            // The first three gems of the list are tier 1. The search covers only these and
            // returns its end for any other gem, so the comparison adds 1 or 0.
            first += std::find(gems.begin(), gems.begin() + 3, gem) != gems.begin() + 3;
        }
        return static_cast<float>(first) / 20000;
    };
    // Over 20000 draws the standard error is about 0.003, which the tolerance of 0.01 covers more
    // than three times. The seed is fixed, so the result doesn't change between runs.
    EXPECT_NEAR(shareOfFirstTier(1), 300.15f / (300.15f + 50.4f + 5.87f + 2.475f), 0.01f);
    EXPECT_LT(shareOfFirstTier(300), shareOfFirstTier(1) - 0.2f);
    // Equal seeds must give equal stones, which holds only if the draw depends on the generator
    // passed in.
    Random same(3), again(3);
    EXPECT_EQ(InfiniteMapSystem::SelectElementStone(&same), InfiniteMapSystem::SelectElementStone(&again));

    // A stone drawn with the floor's own generator leaves the seeds of later unseeded generators as they were.
    Rng::Seed(8);
    const int unmoved = Random().Next();
    Rng::Seed(8);
    InfiniteMapSystem::SelectElementStone(&same);
    EXPECT_EQ(Random().Next(), unmoved);
}

TEST_F(InfiniteMapSystemTest, TheRecordOnlyGrowsIsSavedAndUnlocksEntryFloors)
{
    EXPECT_EQ(Floors().GetHighestFloor(ChiefRoom), 0);
    EXPECT_THAT(Floors().GetUnlockedEntryFloors(ChiefRoom), ElementsAre(1));
    // Entry floors in this room lie 20 apart, so 19 is still short of the second one. A record of
    // 45 opens 1, 21 and 41, but not yet 61.
    Floors().UpdateHighestFloor(ChiefRoom, 19);
    EXPECT_THAT(Floors().GetUnlockedEntryFloors(ChiefRoom), ElementsAre(1));
    Floors().UpdateHighestFloor(ChiefRoom, 45);
    EXPECT_TRUE(WasLogged("[InfiniteMap] 更新最高层数: 石溪村长房间 -> 45层"));
    EXPECT_THAT(Floors().GetUnlockedEntryFloors(ChiefRoom), ElementsAre(1, 21, 41));
    // A lower floor must neither replace the record nor write the log line.
    Floors().UpdateHighestFloor(ChiefRoom, 30);
    EXPECT_FALSE(WasLogged("-> 30层"));
    EXPECT_EQ(Floors().GetHighestFloor(ChiefRoom), 45);
    // An empty map name and a floor of 0 are both ignored, which is why the saved data below has
    // two entries and not four.
    Floors().UpdateHighestFloor("", 90);
    Floors().UpdateHighestFloor("云杉原野", 0);
    Floors().UpdateHighestFloor(Tower, 25);
    // The tower's entry floors lie 12 apart, and a record of exactly 25 already opens floor 25.
    EXPECT_THAT(Floors().GetUnlockedEntryFloors(Tower), ElementsAre(1, 13, 25));

    const InfiniteMapSaveData saved = Floors().CaptureData().As<InfiniteMapSaveData>();
    EXPECT_EQ(saved.highestFloors.size(), 2u);
    // Loading replaces the records instead of merging them: empty data brings the floor back to 0,
    // and the captured copy then restores both maps.
    Floors().ApplyData(SavedRecord::Of(InfiniteMapSaveData{}));
    EXPECT_EQ(Floors().GetHighestFloor(ChiefRoom), 0);
    Floors().ApplyData(SavedRecord::Of(saved));
    EXPECT_EQ(Floors().GetHighestFloor(ChiefRoom), 45);
    EXPECT_EQ(Floors().GetHighestFloor(Tower), 25);
}

TEST_F(InfiniteMapSystemTest, AFloorHoldsOnlyItsMonstersBossGemAndStoneAndRepeatsForItsSeed)
{
    const std::vector<Vector2Int> path = InfiniteMapSystem::GetPathCoords(Map(ChiefRoom)->Size, Map(ChiefRoom)->Size);
    for (int floor = 1; floor <= 160; ++floor) {
        const auto preview = Floor(ChiefRoom, floor, floor * 31);
        const auto monsters = Tiles(*preview, SpawnType::Monster);
        const bool bossFloor = floor % 5 == 0;
        // An ordinary floor has three monster tiles plus one for every ten floors, at most five
        // more: floor 37 has 6, and from 50 on there are 8. The path length less 4 limits this on
        // small maps, since two cells at each end of the path stay free.
        ASSERT_EQ(monsters.size(), bossFloor ? 1u
                                             : static_cast<std::size_t>(std::min(3 + std::min(floor / 10, 5),
                                                                                 static_cast<int>(path.size()) - 4)))
            << floor;
        const InfiniteMapSystem::MonsterConfig config = InfiniteMapSystem::GetMonsterConfig(floor);
        for (const auto& tile : monsters) {
            const auto at = std::ranges::find(path, tile->coordinate) - path.begin();
            EXPECT_TRUE(at >= 2 && at <= static_cast<long>(path.size()) - 3) << floor << " " << tile->ToString();
            EXPECT_EQ(tile->isBoss, bossFloor);
            EXPECT_TRUE(PrefabManager::bodyPrefabs().contains(tile->prefabName)) << tile->prefabName;
            if (!bossFloor) {
                EXPECT_NE(std::ranges::find(config.monsters, tile->prefabName), config.monsters.end());
                EXPECT_EQ(tile->displayName, fmt::format("{} x{}", tile->prefabName, tile->spawnAmount));
            } else {
                EXPECT_EQ(tile->displayName, "Boss: " + tile->prefabName);
                // Comparing the two conditions checks both directions: the chief is there on every
                // twentieth floor and on no other boss floor.
                EXPECT_EQ(floor % 20 == 0, tile->prefabName == "石溪村长") << floor;
            }
            ASSERT_EQ(tile->drops.size(), 1u);
            EXPECT_EQ(tile->drops[0]->item->itemName, "银币");
            EXPECT_GE(tile->drops[0]->finalAmount, tile->drops[0]->minAmount);
            EXPECT_LE(tile->drops[0]->finalAmount, tile->drops[0]->maxAmount);
        }
        for (const auto& tile : Tiles(*preview, SpawnType::Box)) {
            ASSERT_EQ(tile->drops.size(), 1u) << tile->ToString();
            if (tile->prefabName == "GemDrop") {
                const auto evac = Tiles(*preview, SpawnType::EvacPoint);
                ASSERT_EQ(evac.size(), 1u);
                const auto at = std::ranges::find(path, evac[0]->coordinate) - path.begin();
                // The gem lies on the path cell just before the evacuation point. Adding the size
                // before taking 1 away keeps the unsigned index from going below zero: on a path
                // of 28 cells, index 0 gives 27, the last cell.
                EXPECT_EQ(tile->coordinate, path[static_cast<std::size_t>((at + path.size() - 1) % path.size())]);
                EXPECT_EQ(tile->displayName, "宝石: " + tile->drops[0]->item->itemName);
            } else {
                EXPECT_EQ(tile->prefabName, "ElementStoneBox");
                // Agrees with the chance table, where stones have a chance of 0 up to floor 59.
                EXPECT_GE(floor, 60);
            }
        }
        // The three kinds together must account for every tile that spawns something, so a
        // leftover of any other kind makes the counts differ.
        const std::size_t placed = Tiles(*preview, SpawnType::Monster).size() + Tiles(*preview, SpawnType::Box).size() +
                                   Tiles(*preview, SpawnType::EvacPoint).size();
        EXPECT_EQ(placed, static_cast<std::size_t>(std::ranges::count_if(
                              preview->tiles, [](const auto& each) { return each.second->hasSpawn; })))
            << "floor " << floor << " keeps something of the ordinary plan";
    }

    // Floors that are not a side boss's repeat exactly, whatever the run's seed.
    for (const int floor : {1, 7, 20, 61, 99}) {
        // Odd floors take the largest int as seed, so that arithmetic on the seed is also tried at
        // its upper limit.
        const int seed = floor % 2 ? std::numeric_limits<int>::max() : 12345;
        const auto once = Floor(ChiefRoom, floor, seed);
        const auto twice = Floor(ChiefRoom, floor, seed);
        for (const auto& [coordinate, tile] : once->tiles)
            EXPECT_EQ(tile->ToString(), twice->GetTile(coordinate)->ToString()) << floor;
    }
}

TEST_F(InfiniteMapSystemTest, DeepFloorsPayMoreCoinsAndTheGemComesMoreOften)
{
    struct Coins {
        int floor;
        std::string_view body;
        int min, max;
    };
    // The chief on floor 100 pays 15-30 plus 2 * 20 + 100; an ordinary body on floor 101 pays 1-3 plus 20.
    for (const Coins& row : {Coins{100, "石溪村长", 155, 170}, Coins{101, "铁甲羊", 21, 23},
                             Coins{101, "防咚咚", 21, 23}, Coins{1, "鹿", 1, 1}, Coins{1, "猪", 1, 3}}) {
        // Which body appears depends on the seed, so up to 60 seeds are tried until the wanted one
        // turns up. The flag fails the test if it never does, as the coin checks would otherwise
        // pass without having run.
        bool seen = false;
        for (int seed = 0; seed < 60 && !seen; ++seed)
            for (const auto& tile : Tiles(*Floor(ChiefRoom, row.floor, seed), SpawnType::Monster))
                if (tile->prefabName == row.body) {
                    seen = true;
                    EXPECT_EQ(tile->drops[0]->minAmount, row.min) << row.body;
                    EXPECT_EQ(tile->drops[0]->maxAmount, row.max) << row.body;
                }
        EXPECT_TRUE(seen) << row.body << " on floor " << row.floor;
    }

    // Counts the plans with at least one box, not the boxes themselves. With 400 seeds the
    // standard error at a share of 0.2 or 0.8 is 0.02, so the tolerance of 0.06 is three times
    // that.
    const auto gemShare = [](int floor) {
        int gems = 0;
        for (int seed = 0; seed < 400; ++seed)
            gems += !Tiles(*Floor(ChiefRoom, floor, seed), SpawnType::Box).empty();
        return static_cast<float>(gems) / 400;
    };
    EXPECT_NEAR(gemShare(3), 0.2f, 0.06f);
    // Deep floors have an evacuation point, and so a gem, only every fifth floor.
    EXPECT_NEAR(gemShare(60), 0.8f, 0.06f);
    EXPECT_EQ(gemShare(59), 0);
    EXPECT_TRUE(WasLogged("[InfiniteMap] 第3层宝石未出现 (概率:20%)"));
}

TEST_F(InfiniteMapSystemTest, PlanningEndlessFloorsNeitherCountsNorPaysTheGemPity)
{
    GemPitySystem& pity = *GemPitySystem::Instance();
    for (int floor = 1; floor <= 200; ++floor)
        Floor(ChiefRoom, floor, floor);
    EXPECT_EQ(pity.TotalBoxOpened(), 0);
    EXPECT_FALSE(WasLogged("[GemPity]"));

    // The same base plan, as an ordinary map, counts its item boxes.
    const Ref<MapConfig> room = Map(ChiefRoom);
    // Clearing the flag makes the generator treat the same room as an ordinary map. This shows
    // that the zero above comes from the endless mode and not from a plan without item boxes.
    room->isInfiniteMap = false;
    // The depth also serves as the seed, and the loop stops at the first plan that moves the
    // counter.
    for (int depth = 0; depth < 200 && pity.TotalBoxOpened() == 0; ++depth)
        MapPreviewGenerator::Generate(room.Get(), depth, depth, room->tuningConfig.Get());
    // The flag has to be set again before Floor plans this room below, or the plan would be an
    // ordinary one and could count boxes.
    room->isInfiniteMap = true;
    EXPECT_GT(pity.TotalBoxOpened(), 0);
    const int counted = pity.TotalBoxOpened();
    // The counter is no longer zero here, so this also shows that an endless floor leaves an
    // existing count alone instead of resetting it.
    Floor(ChiefRoom, 12, 4);
    EXPECT_EQ(pity.TotalBoxOpened(), counted);
    EXPECT_TRUE(room->isInfiniteMap);
}

} // namespace
} // namespace ringpath::game
