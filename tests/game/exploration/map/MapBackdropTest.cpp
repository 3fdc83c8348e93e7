/*
 * Checks which place is laid behind a map and under its battles as the map changes. SetUp writes
 * three backdrop assets and two maps that name one each, leaving the third for the stage's
 * fallback. OpenWithPlace opens a map and then spawns the stage, and Shown reads back what is laid
 * there. Both halves are compared as whole lists, so a place left over from an earlier map would
 * fail the test.
 */
#include "game/exploration/map/MapBackdrop.h"

#include "MapScene.h"
#include "engine/render/world/Backdrop.h"

namespace ringpath::game {
namespace {

/// Three places, each told by its walk's colour and by a mark on its battle picture.
class MapBackdropTest : public MapScene {
protected:
    void SetUp() override
    {
        MapScene::SetUp();
        // Doubled braces are fmt's escape for literal ones. Each asset has a Walk node with the
        // place's colour and a Battle node whose child bears the place's name.
        for (const char* place : {"林", "洞", "野"})
            AddContent(fmt::format("Backdrops/试验{}.yaml", place),
                       fmt::format("children:\n  - {{name: Walk, Backdrop: {{top: \"#{}\"}}}}\n"
                                   "  - {{name: Battle, children: [{{name: {}}}]}}\n",
                                   Hex(place), place));
        AddContent("ScriptableObjects/MapConfig/试验环.yaml",
                   "asset: MapConfig\nmapName: 试验环\nSize: 7\nmaxDepth: 14\nbackdrop: Backdrops/试验林\n");
        AddContent("ScriptableObjects/MapConfig/试验洞.yaml",
                   "asset: MapConfig\nmapName: 试验洞\nSize: 5\nmaxDepth: 3\nbackdrop: Backdrops/试验洞\n");
    }

    static std::string Hex(std::string_view place)
    {
        return place == "林" ? "102030" : place == "洞" ? "302010" : "203010";
    }

    void OpenWithPlace(std::string_view mapName = "试验环")
    {
        Open(mapName);
        // The map is already open when MapBackdrop appears. BattleController starts inactive,
        // which is why the battle picture is hidden later.
        Spawn("{name: Stage, children: [{name: BattleController, active: false, children: [{name: Clearing, position: "
              "[0, 0.6, 4]}]}, {name: Place, MapBackdrop: {clearing: Clearing, fallback: /Backdrops/试验野}}]}");
        Step();
    }

    /// The walk's colour behind the map and the marks under the battle's clearing, of every place laid.
    static std::pair<std::vector<std::string>, std::vector<std::string>> Shown()
    {
        std::pair<std::vector<std::string>, std::vector<std::string>> shown;
        // Inactive nodes are searched too, so a place merely hidden would still be counted.
        for (const Ref<Backdrop>& walk :
             World::FindNode("Stage/Place")->GetAllInChildren<Backdrop>(Search::IncludeInactive))
            shown.first.push_back(walk->top.ToHex());
        for (const Ref<Node>& battle : World::FindNode("Stage/BattleController/Clearing")->Children())
            for (const Ref<Node>& mark : battle->Children())
                shown.second.push_back(mark->Name());
        return shown;
    }

    using Names = std::vector<std::string>;
};

TEST_F(MapBackdropTest, ThePlaceFollowsTheMapIntoASubMapAndBackAndStandsBehindItsBattles)
{
    OpenWithPlace();
    EXPECT_EQ(Shown(), std::pair(Names{"102030"}, Names{"林"}));

    // The sub-map names its own backdrop, so both the colour and the mark have to change; a Step
    // runs before they are read.
    Map()->EnterSubMap(MapController::LoadMapConfig("试验洞"));
    Step();
    EXPECT_EQ(Shown(), std::pair(Names{"302010"}, Names{"洞"})) << "the main map's place is gone";

    Map()->ExitSubMap();
    Step();
    EXPECT_EQ(Shown(), std::pair(Names{"102030"}, Names{"林"}));
    // The battle's picture stands where the clearing stands, and shows with the battle.
    const Ref<Node> battle = World::FindNode("Stage/BattleController/Clearing")->Children().front();
    // A zero local position under Clearing keeps the picture at that node's own (0, 0.6, 4).
    EXPECT_EQ(battle->LocalPosition(), Vector3(0));
    EXPECT_FALSE(battle->IsActive());
}

TEST_F(MapBackdropTest, AMapThatNamesNoPlaceShowsTheScenesOwn)
{
    // With no backdrop named by the map, the fallback 野 fills both the walk and the battle.
    OpenWithPlace("试验小环");
    EXPECT_EQ(Shown(), std::pair(Names{"203010"}, Names{"野"}));
}

} // namespace
} // namespace ringpath::game
