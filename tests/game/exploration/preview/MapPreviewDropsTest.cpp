/*
 * Checks how a drop's chance, amount and fallback are worked out, mostly by calling the
 * generator's single steps with a hand-made lap. The random generator is passed by reference and
 * shared between steps, so whether a step takes a draw is part of its contract: an extra draw
 * would shift the results after it. One test plans a whole map to show the same rules at work on
 * resource points and camps.
 */
#include "MapFixture.h"
#include "engine/core/Random.h"

namespace ringpath::game {
namespace {

class MapPreviewDropsTest : public MapFixture {
protected:
    // Fills in depth and stage alone, which is what the rate of a drop is worked out from here.
    MapPreviewResult Lap(int depth, MapRegionStage stage) const
    {
        MapPreviewResult result;
        result.loopDepth = depth;
        result.stage = stage;
        return result;
    }

    /// Whether the rule took a draw: a twin of the generator, drawn once, must meet it again.
    static bool Drew(const Random& before, Random& after)
    {
        // The twin skips one draw and then compares its next one with the next of the generator
        // under test. The answer is therefore true for exactly one draw taken since the earlier
        // state, not for none or for several.
        Random twin = before;
        twin.DrawUnit();
        // Draws from a copy, so that asking the question does not move the caller's generator.
        return twin.DrawUnit() == Random(after).DrawUnit();
    }

    static std::shared_ptr<PreviewDropInfo> Record(std::string_view item, int amount, int min = 1, int max = 1)
    {
        auto drop = std::make_shared<PreviewDropInfo>();
        drop->item = Def(item);
        drop->finalAmount = amount;
        drop->minAmount = min;
        drop->maxAmount = max;
        return drop;
    }

    const MapPreviewTuningRuntime tuning = MapPreviewTuningRuntime::Default;
};

TEST_F(MapPreviewDropsTest, RatesGrowWithDepthTowardsTheStagesCeiling)
{
    const DropEntry shallow{.baseRate = 0.5f, .depthFactor = 0.1f};
    // The expected numbers fit base + factor × stage multiple × (1 − e^(−0.03 × depth)). Here that
    // is 0.5 + 0.1 × 0.2592 = 0.52592 with a multiple of 1, and in the deep case below 0.2 + 0.3 ×
    // 1.8 × 0.6988 = 0.57736. At depth 0 the growth is nothing, whatever the stage.
    EXPECT_NEAR(MapPreviewGenerator::ComputeDropRate(shallow, Lap(10, MapRegionStage::Shallow), tuning), 0.52592f,
                1e-5f);
    EXPECT_FLOAT_EQ(MapPreviewGenerator::ComputeDropRate(shallow, Lap(0, MapRegionStage::Deep), tuning), 0.5f);
    const DropEntry deep{.baseRate = 0.2f, .depthFactor = 0.3f};
    EXPECT_NEAR(MapPreviewGenerator::ComputeDropRate(deep, Lap(40, MapRegionStage::Deep), tuning), 0.57736f, 1e-5f);
    // Growth would carry this one beyond certainty, so the result is held at 1.
    const DropEntry certain{.baseRate = 0.9f, .depthFactor = 1};
    EXPECT_FLOAT_EQ(MapPreviewGenerator::ComputeDropRate(certain, Lap(90, MapRegionStage::Deep), tuning), 1);
}

TEST_F(MapPreviewDropsTest, SureThingsAndNothingTakeNoDraw)
{
    Random random(3);
    const Random start = random;
    EXPECT_TRUE(MapPreviewGenerator::RandomSuccess(1, random));
    EXPECT_FALSE(MapPreviewGenerator::RandomSuccess(0, random));
    EXPECT_EQ(MapPreviewGenerator::ScaleDropAmount(0, random, 0.4f), 0);
    EXPECT_EQ(MapPreviewGenerator::ScaleDropAmount(5, random, 0), 0);
    EXPECT_FALSE(Drew(start, random));
    // 5 × 0.4 is 2 with nothing left to round, yet one draw is taken. The earlier state has not
    // moved, so the check below covers all calls since the start and finds that single draw.
    EXPECT_EQ(MapPreviewGenerator::ScaleDropAmount(5, random, 0.4f), 2) << "an exact product comes back";
    EXPECT_TRUE(Drew(start, random)) << "but is still drawn";

    std::map<int, int> scaled;
    // 3 × 0.4 = 1.2 gives 1, or 2 with a chance of 0.2, so about 200 of 1000 draws are expected to
    // round up.
    for (int draw = 0; draw < 1000; ++draw)
        ++scaled[MapPreviewGenerator::ScaleDropAmount(3, random, 0.4f)];
    EXPECT_EQ(scaled.size(), 2u);
    EXPECT_NEAR(scaled[2], 200, 50) << "1.2 is 2 one time in five";
}

TEST_F(MapPreviewDropsTest, ASuccessfulPieceOfEquipmentIsOneWhateverItsRange)
{
    Random random(1);
    const MapPreviewResult lap = Lap(0, MapRegionStage::Entrance);
    float rate = 0;
    const DropEntry sword{.item = Def("FixSword"), .baseRate = 1, .depthFactor = 0, .minAmount = 4, .maxAmount = 9};
    // The range of 4 to 9 is ignored for equipment. The computed chance comes back through the
    // rate argument, also when the roll below yields nothing.
    EXPECT_EQ(MapPreviewGenerator::RollDropAmount(sword, lap, random, tuning, rate, true), 1);
    EXPECT_FLOAT_EQ(rate, 1);
    const DropEntry none{.item = Def("FixWood"), .baseRate = 0, .depthFactor = 0};
    EXPECT_EQ(MapPreviewGenerator::RollDropAmount(none, lap, random, tuning, rate, true), 0);
    EXPECT_FLOAT_EQ(rate, 0);
    const DropEntry wood{.item = Def("FixWood"), .baseRate = 1, .depthFactor = 0, .minAmount = 3, .maxAmount = 3};
    // With the last argument false the amount comes back whole. Scaled by 0.4 it could only have
    // been 1 or 2.
    EXPECT_EQ(MapPreviewGenerator::RollDropAmount(wood, lap, random, tuning, rate, false), 3);
}

TEST_F(MapPreviewDropsTest, StacksMergeByNameAndQualityAheadOfTheRest)
{
    // The two wood records add up field by field: 2 + 3 = 5, with a range of 1 + 2 = 3 to 2 + 4 =
    // 6. The last record has no item and is dropped in spite of its amount.
    PreviewDropList drops{Record("FixWood", 2, 1, 2), Record("FixSword", 1), Record("FixWood", 3, 2, 4),
                          std::make_shared<PreviewDropInfo>()};
    drops[3]->finalAmount = 7;
    const auto firstWood = drops[0];
    MapPreviewGenerator::MergeDrops(drops);
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0]->item->itemName, "FixWood");
    EXPECT_EQ(drops[0]->finalAmount, 5);
    EXPECT_EQ(drops[0]->minAmount, 3);
    EXPECT_EQ(drops[0]->maxAmount, 6);
    EXPECT_EQ(firstWood->finalAmount, 2) << "merging makes a new record";
    EXPECT_EQ(drops[1]->item->itemName, "FixSword");

    PreviewDropList fine{Record("FixWood", 1), Record("FixWood", 1)};
    fine[1]->quality = BlueprintQuality::Fine;
    MapPreviewGenerator::MergeDrops(fine);
    EXPECT_EQ(fine.size(), 2u);
}

TEST_F(MapPreviewDropsTest, ResourcePointsAndCampsNeverYieldNothing)
{
    auto map = Meadow(6, 30);
    MapPreviewTuningConfig sure;
    sure.outerResourceBaseRate = 1;
    MapSpawnEntry& tree = map->ringConfigs[0].spawns[0];
    // None of these can succeed with an item: the first is certain but names none, the others have
    // a rate of 0. The fallback skips the first and takes the wood.
    tree.drops = {{.baseRate = 1}, Drop("FixWood", 0, 2, 2), Drop("FixSword", 0)};
    MapSpawnEntry& deer = map->ringConfigs[1].spawns[0];
    // Equal bounds fix the camp at three bodies, so 3 × 2 arrows make 6 in one merged record.
    map->ringConfigs[1].roomMonsterMin = map->ringConfigs[1].roomMonsterMax = 3;
    deer.drops = {Drop("FixArrow", 1, 2, 2)};
    const auto result = MapPreviewGenerator::Generate(map.get(), 0, 4, &sure);
    for (const auto& [coordinate, tile] : result->tiles) {
        if (tile->spawnType == SpawnType::ResourcePoint && tile->tileType == MapTileType::Outer) {
            ASSERT_EQ(tile->drops.size(), 1u);
            EXPECT_EQ(tile->drops[0]->item->itemName, "FixWood") << "the first drop with an item";
            EXPECT_FLOAT_EQ(tile->drops[0]->finalRate, 1);
            EXPECT_GE(tile->drops[0]->finalAmount, 1) << "2 × 0.4 is 0 or 1, and at least 1";
        }
        if (tile->spawnType == SpawnType::Monster) {
            ASSERT_EQ(tile->drops.size(), 1u) << "three bodies share one record";
            EXPECT_EQ(tile->drops[0]->finalAmount, 6) << "camps are not scaled";
        }
    }
    // Without this the camp checks above could pass on a plan that holds no camp.
    EXPECT_GE(Count(*result, SpawnType::Monster), 1);
}

TEST_F(MapPreviewDropsTest, ABoxThatRollsNothingGivesItsFallback)
{
    Random random(2);
    const MapPreviewResult lap = Lap(0, MapRegionStage::Entrance);
    BoxLootPool pool{"试验箱",
                     {{.item = Def("FixWood"), .baseRate = 0, .minAmount = 3, .weight = 0},
                      {.item = Def("FixArrow"), .baseRate = 0, .minAmount = 0, .maxAmount = 4, .weight = 2}}};
    PreviewDropList drops;
    MapPreviewGenerator::SimulateBoxOpen(pool, lap, random, tuning, drops);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->item->itemName, "FixArrow") << "the only weight";
    // The minimum in the pool is 0, but a fallback yields at least one.
    EXPECT_EQ(drops[0]->finalAmount, 1);
    EXPECT_FLOAT_EQ(drops[0]->finalRate, 1);

    pool.entries[1].weight = 0;
    // Opening a box adds to the list it is given, so the list is emptied between the rolls.
    drops.clear();
    MapPreviewGenerator::SimulateBoxOpen(pool, lap, random, tuning, drops);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->item->itemName, "FixWood") << "no weight: the first entry with an item";
    EXPECT_EQ(drops[0]->finalAmount, 3);

    pool.entries = {{.item = Def("FixWood"), .baseRate = 1, .minAmount = 5, .maxAmount = 5}};
    drops.clear();
    MapPreviewGenerator::SimulateBoxOpen(pool, lap, random, tuning, drops);
    EXPECT_EQ(drops[0]->finalAmount, 5) << "a certain entry is not scaled";
}

TEST_F(MapPreviewDropsTest, TableItemsCountUpInOneRecord)
{
    PreviewDropList drops;
    MapPreviewGenerator::AddDropToResult("FixWood", drops);
    MapPreviewGenerator::AddDropToResult("FixWood", drops);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->finalAmount, 2);
    // The second call raises the amount and the upper bound together, while the lower bound stays
    // at 1. An unknown name is logged and leaves the list as it was.
    EXPECT_EQ(drops[0]->maxAmount, 2);
    EXPECT_EQ(drops[0]->minAmount, 1);
    MapPreviewGenerator::AddDropToResult("无此物", drops);
    EXPECT_TRUE(WasLogged("[DropConfig] 找不到物品: 无此物"));
    EXPECT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->ToString(), "FixWood x2 (Config:1-2, P=1.00)");
}

} // namespace
} // namespace ringpath::game
