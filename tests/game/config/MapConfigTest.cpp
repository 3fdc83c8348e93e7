/*
 * Checks the rules a map configuration applies to its own data: completing its rings, picking the
 * boss, weighting stages by depth, describing enemy bonuses, finding tickets and drawing monster
 * counts. Most tests fill the plain structs by hand and call one method on them. Two depend on
 * shared state: the bonus texts need LocalizationManager to be initialised first, and the monster
 * counts take their random values from a queue filled beforehand.
 */
#include "game/config/MapConfig.h"

#include "engine/core/Random.h"
#include "game/config/LocalizationManager.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class MapConfigTest : public EngineTest {};

TEST_F(MapConfigTest, EnsureRingsCompletesTheFirstThree)
{
    MapConfig map;
    // A ring that is already there must keep its name and its walkable flag; EnsureRings adds just
    // the ones missing from the first three.
    map.ringConfigs.push_back({.ringIndex = 0, .ringName = "外", .isWalkable = true});
    map.EnsureRings();
    ASSERT_EQ(map.ringConfigs.size(), 3u);
    EXPECT_EQ(map.ringConfigs[0].ringName, "外");
    EXPECT_TRUE(map.ringConfigs[0].isWalkable);
    EXPECT_EQ(map.ringConfigs[1].ringName, "中间路径圈");
    EXPECT_TRUE(map.ringConfigs[1].isWalkable);
    EXPECT_EQ(map.ringConfigs[2].ringName, "最内圈");
    EXPECT_EQ(map.ringConfigs[2].ringIndex, 2);
    EXPECT_FALSE(map.ringConfigs[2].isWalkable);

    // Three is a minimum, not a fixed size, so a fourth ring is not cut off.
    map.ringConfigs.emplace_back();
    map.EnsureRings();
    EXPECT_EQ(map.ringConfigs.size(), 4u);
}

TEST_F(MapConfigTest, TheBossIsTheOnlyMonsterOrTheMarkedOne)
{
    const MapSpawnEntry box{.type = SpawnType::Box}, deer{.type = SpawnType::Monster, .prefabName = "鹿"},
        pig{.type = SpawnType::Monster, .prefabName = "猪"},
        boss{.type = SpawnType::Monster, .prefabName = "赤血灵鹿", .isBoss = true};
    struct Case {
        std::vector<MapSpawnEntry> spawns;
        const char* boss;
    };
    // A marked monster wins over the others. Without a mark, a single monster counts as the boss,
    // but two leave it undecided and give null. Other spawn types don't count, so a box beside the
    // deer changes nothing.
    const Case cases[] = {
        {{box, deer}, "鹿"}, {{deer, pig}, nullptr}, {{deer, boss, pig}, "赤血灵鹿"}, {{box}, nullptr}, {{}, nullptr}};
    const MapConfig map;
    for (const Case& each : cases) {
        MapRingConfig ring;
        ring.spawns = each.spawns;
        const MapSpawnEntry* found = map.GetBossMonsterEntry(&ring);
        EXPECT_EQ(found ? found->prefabName : "none", each.boss ? each.boss : "none") << each.spawns.size();
    }
    EXPECT_EQ(map.GetBossMonsterEntry(nullptr), nullptr);
}

TEST_F(MapConfigTest, StageWeightsTakeTheFirstOverrideThatHoldsTheDepth)
{
    StageWeightSettings weights{.enableStageWeight = true, .shallowWeight = 4, .deepWeight = -2};
    // Each override holds a stage, its first and last depth, and the weight. The cases cover an
    // overlap (Shallow 3 to 5 and 3 to 8), a last depth below the first (Center 4 to 2) and a
    // range starting at 0.
    weights.stageDepthOverrides = {{MapRegionStage::Shallow, 3, 5, 7},
                                   {MapRegionStage::Center, 4, 2, 9},
                                   {MapRegionStage::Entrance, 0, 1, 6},
                                   {MapRegionStage::Shallow, 3, 8, 1}};
    struct Case {
        MapRegionStage stage;
        int depth;
        float weight;
    };
    // Shallow at depth 5 fits two overrides and takes the earlier one, 7; at 6 just the later
    // fits, giving 1, and at 9 neither does, leaving the stage's own 4. The reversed Center range
    // holds depth 4 alone. Depth 0 matches no override even where the range includes it. A
    // negative weight is raised to 0, and an unknown stage gives 0.
    const Case cases[] = {
        {MapRegionStage::Shallow, 3, 7}, {MapRegionStage::Shallow, 5, 7},       {MapRegionStage::Shallow, 6, 1},
        {MapRegionStage::Shallow, 9, 4}, {MapRegionStage::Center, 4, 9},        {MapRegionStage::Center, 3, 1},
        {MapRegionStage::Center, 5, 1},  {MapRegionStage::Entrance, 1, 6},      {MapRegionStage::Entrance, 0, 1},
        {MapRegionStage::Deep, 1, 0},    {static_cast<MapRegionStage>(9), 1, 0}};
    for (const Case& each : cases)
        EXPECT_FLOAT_EQ(weights.GetWeight(each.stage, each.depth), each.weight)
            << EnumName(each.stage) << " " << each.depth;

    weights.enableStageWeight = false;
    // When weighting is off the result is -1, which callers can tell from a real weight because
    // those don't go below 0. The overrides are ignored as well.
    EXPECT_FLOAT_EQ(weights.GetWeight(MapRegionStage::Shallow, 3), -1);
}

TEST_F(MapConfigTest, BonusesAreDescribedInTheCurrentLanguage)
{
    LocalizationManager::Init();
    MapConfig map;
    EXPECT_EQ(map.GetEnemyBonusDescriptionForStage(MapRegionStage::Entrance), std::nullopt);
    // For each stage X is a flat amount and Y a share, so 5 and 0.1 read "+5, +10%". Parts that
    // are zero are left out.
    map.enemyStatBonuses = {{.property = PropertyType::Attack, .entranceX = 5, .entranceY = 0.1f, .deepY = -0.25f},
                            {.property = PropertyType::MaxHealth, .entranceX = -20, .shallowY = 0.5f}};
    const auto name = [](std::string_view key) { return LocalizationManager::Get(key, "UI"); };
    EXPECT_EQ(map.GetEnemyBonusDescriptionForStage(MapRegionStage::Entrance),
              name("stage_Entrance") + ": " + name("prop_Attack") + "+5, +10%, " + name("prop_MaxHealth") + "-20");
    // No bonus has a value for Center, so there is no text, and the full description below has no
    // line for it either.
    EXPECT_EQ(map.GetEnemyBonusDescriptionForStage(MapRegionStage::Center), std::nullopt);
    EXPECT_EQ(map.GetEnemyBonusDescription(), *map.GetEnemyBonusDescriptionForStage(MapRegionStage::Entrance) + "\n" +
                                                  *map.GetEnemyBonusDescriptionForStage(MapRegionStage::Shallow) +
                                                  "\n" + name("stage_Deep") + ": " + name("prop_Attack") + "-25%");
    // Described without a stage, a bonus shows its deep values, here -0.25 as "-25%".
    EXPECT_EQ(map.enemyStatBonuses[0].GetDescription(), "攻击-25%");
    EXPECT_EQ(map.enemyStatBonuses[0].GetBonus(MapRegionStage::Entrance), Vector2(5, 0.1f));
}

TEST_F(MapConfigTest, TicketsBelongToTheirEntry)
{
    MapConfig map;
    map.midLayerTickets.emplace_back().amount = 2;
    // Comparing addresses shows that the map's own list is returned and not a copy.
    EXPECT_EQ(map.GetTickets(PortalEntryType::FromMidLayer), &map.midLayerTickets);
    EXPECT_EQ(map.GetTickets(PortalEntryType::FromStart), &map.startTickets);
    EXPECT_EQ(map.GetTickets(PortalEntryType::Boss), nullptr);
}

TEST_F(MapConfigTest, AMonsterCountIsDrawnByWeight)
{
    // The weights add up to 4, and a drawn value is scaled by that sum.
    const StageMonsterSettings settings{.enabled = true, .countProbabilities = {{1, 1}, {2, 0}, {3, 3}}};
    // 0.25 becomes 1, which still belongs to the first count because its upper bound is included;
    // 0.26 becomes 1.04, skips the zero weight of 2 and lands on 3. The value 1 reaches the very
    // end and must still give the last count.
    Rng::QueueValues({0.25f, 0.26f, 1});
    EXPECT_EQ(settings.GetRandomCount(), 1);
    EXPECT_EQ(settings.GetRandomCount(), 3);
    EXPECT_EQ(settings.GetRandomCount(), 3);
    // Settings without probabilities give one monster.
    EXPECT_EQ(StageMonsterSettings{}.GetRandomCount(), 1);

    // The stage's own flag isn't enough: stage control must be enabled too, and Deep stays unmixed
    // because its own settings are off.
    MixedMonsterStageSettings mixed{.shallow = settings};
    EXPECT_FALSE(mixed.IsMixedForStage(MapRegionStage::Shallow));
    mixed.enableStageControl = true;
    EXPECT_TRUE(mixed.IsMixedForStage(MapRegionStage::Shallow));
    EXPECT_FALSE(mixed.IsMixedForStage(MapRegionStage::Deep));
}

} // namespace
} // namespace ringpath::game
