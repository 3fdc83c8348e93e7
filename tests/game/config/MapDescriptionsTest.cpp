/*
 * Checks that map descriptions are read from a CSV table, grouped by map name and drawn at random,
 * with a boss map using the texts of its base map.
 */
#include "game/config/MapDescriptions.h"

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class MapDescriptionsTest : public EngineTest {};

TEST_F(MapDescriptionsTest, MapsShowTheirOwnTextsAndBossMapsTheirBaseMaps)
{
    // The columns stand in an unusual order because they are found by their header names. The row
    // with an empty text must not become a description.
    AddContent("configData/MapDescriptionConfig.csv", "text,mapName,note\n"
                                                      "松针很软。,云杉原野,\n"
                                                      ",云杉原野,\n"
                                                      "风大。,云杉原野,\n"
                                                      "石头多。,石溪村外围,\n");
    EXPECT_THAT(*MapDescriptions::GetAllDescriptions("云杉原野_Boss"), ElementsAre("松针很软。", "风大。"));
    // The queued number is the index into the two texts of the map, so 1 picks the second.
    Rng::QueueInts({1});
    EXPECT_EQ(MapDescriptions::GetRandomDescription("云杉原野"), "风大。");
    EXPECT_EQ(MapDescriptions::GetRandomDescription("无名之地"), std::nullopt);
    EXPECT_EQ(MapDescriptions::GetRandomDescription(""), std::nullopt);
}

TEST_F(MapDescriptionsTest, MapDescriptionsWithoutTheirColumnsAreAWarning)
{
    // The header says map instead of mapName, so the table gives no texts and logs a warning
    // rather than throwing.
    AddContent("configData/MapDescriptionConfig.csv", "map,text\n云杉原野,风大。\n");
    EXPECT_EQ(MapDescriptions::GetAllDescriptions("云杉原野"), std::nullopt);
    EXPECT_TRUE(WasLogged("缺少 mapName 或 text 列"));
}

} // namespace
} // namespace ringpath::game
