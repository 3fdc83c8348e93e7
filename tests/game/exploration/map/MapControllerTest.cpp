#include "MapScene.h"
#include "engine/core/Store.h"
#include "engine/scene/Resources.h"
#include "game/combat/Body.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {

RINGPATH_REGISTER(VisitBlock)

std::map<std::pair<int, int>, int>& VisitBlock::Visits()
{
    struct Counts {
        std::map<std::pair<int, int>, int> byCell;
    };
    return Store::Get<Counts>().byCell;
}

Task VisitBlock::HeroEnter(Ref<Hero> hero)
{
    co_await MapBlock::HeroEnter(hero);
    ++Visits()[{Coordinate().x, Coordinate().y}];
    if (subMap)
        if (const Ref<MapController> map = GameContent::Context().mapCtrl)
            map->EnterSubMap(Ref<MapConfig>(subMap));
    SetLogicRunning(false);
}

namespace {

using MapControllerTest = MapScene;

TEST_F(MapControllerTest, ThePortalsEntryChoosesTheStartDepthAndIsUsedOnce)
{
    struct Case {
        const char* map;
        int maxDepth;
        PortalEntryType entry;
        int depth;
        const char* played;
        bool endless = false;
        int startFloor = 0;
    };
    for (const Case& each : {Case{"中层15", 15, PortalEntryType::FromMidLayer, 7, "中层15"},
                             Case{"中层0", 0, PortalEntryType::FromMidLayer, 0, "中层0"},
                             Case{"深处10", 10, PortalEntryType::FromDeepLayer, 34, "深处10"},
                             Case{"起点", 14, PortalEntryType::FromStart, 0, "起点"},
                             Case{"试验环", 14, PortalEntryType::Boss, 0, "试验环_Boss"},
                             Case{"无首领", 14, PortalEntryType::Boss, 0, "无首领"},
                             // An endless map starts on the chosen floor; from the middle without one, on the last
                             // tenth floor reached, and with none reached yet (no record at all) on the first.
                             Case{"无尽起点", 0, PortalEntryType::FromStart, 11, "无尽起点", true, 12},
                             Case{"无尽第一层", 0, PortalEntryType::FromStart, 0, "无尽第一层", true, 0},
                             Case{"无尽中层", 0, PortalEntryType::FromMidLayer, 19, "无尽中层", true, 20},
                             Case{"无尽无记录", 0, PortalEntryType::FromMidLayer, 0, "无尽无记录", true, 0}}) {
        SCOPED_TRACE(each.map);
        Close();
        AddContent(fmt::format("ScriptableObjects/MapConfig/{}.yaml", each.map),
                   fmt::format("asset: MapConfig\nmapName: {}\nSize: 6\nmaxDepth: {}\nisInfiniteMap: {}\n", each.map,
                               each.maxDepth, each.endless));
        MapController::SetTargetMap(MapController::LoadMapConfig(each.map), each.entry, each.startFloor);
        Open("试验小环");
        EXPECT_EQ(Map()->mapConfig->mapName, each.played);
        EXPECT_EQ(Map()->currentLoopDepth, each.depth);
        EXPECT_EQ(Map()->currentPreview()->loopDepth, each.depth);
        // The walk counts its laps from the start depth.
        EXPECT_EQ(Walk()->loopCount(), each.depth);
        if (std::string_view(each.map) == "无首领")
            EXPECT_TRUE(WasLogged("未找到Boss地图配置: 无首领_Boss"));
    }
    // The next scene without a portal's choice plays its own map from the top.
    Close();
    Open("试验小环");
    EXPECT_EQ(Map()->mapConfig->mapName, "试验小环");
    EXPECT_EQ(Map()->currentLoopDepth, 0);
}

TEST_F(MapControllerTest, TheGridIsABorderAPathRingAndAnInside)
{
    Open();
    std::map<MapTileType, int> counts;
    Map()->grid()->Foreach([&](const MapTilePtr& tile, int x, int z) {
        ++counts[tile->Type()];
        EXPECT_EQ(tile->Coordinate(), Vector2Int(x, z));
        EXPECT_EQ(tile->Instance()->Parent(), Map()->GetNode());
    });
    EXPECT_EQ(counts[MapTileType::Outer], 24);
    EXPECT_EQ(counts[MapTileType::Path], 16);
    EXPECT_EQ(counts[MapTileType::Inner], 9);
    EXPECT_EQ(Tile(1, 1)->Type(), MapTileType::Path);
    EXPECT_EQ(Tile(2, 2)->Type(), MapTileType::Inner);
    EXPECT_EQ(Tile(2, 2)->Instance()->Name(), "Inner_2_2");
    EXPECT_EQ(Tile(1, 1)->Instance()->Position(), Map()->GetWorldPosition({1, 1}));
    // The walk's ring is the path ring.
    for (const Vector2Int& cell : Walk()->path())
        EXPECT_EQ(Tile(cell.x, cell.y)->Type(), MapTileType::Path);
    EXPECT_EQ(Walk()->path().size(), 16u);
    EXPECT_EQ(Map()->GetMapTile({7, 0}), nullptr);
    EXPECT_EQ(Map()->GetWorldPosition({-1, 3}), Vector3(0));
    // The hero stands on the first cell of the map.
    EXPECT_EQ(Map()->GetBodyCoordinate(TheHero()->selfBody), Vector2Int(1, 1));
}

TEST_F(MapControllerTest, ANeighbourRunsUpToItsVisitsOfTheLapAndAPathBlockGoesWhenLeft)
{
    Open();
    const Ref<Hero> hero = TheHero();
    PutBlock(2, 0);
    PutBlock(2, 2);
    PutBlock(3, 2);
    PutBlock(0, 2, SpawnType::EvacPoint);
    PutBlock(2, 1);
    PutBlock(1, 2, SpawnType::EvacPoint);

    // Leaving (2, 1): its outer neighbour (2, 0), then its inner one (2, 2); then its own box goes.
    Finish(Map()->LeaveMapTile(Tile(2, 1), hero));
    EXPECT_EQ(VisitBlock::VisitsOf(2, 0), 1);
    EXPECT_EQ(VisitBlock::VisitsOf(2, 2), 1);
    EXPECT_FALSE(HasBlock(2, 0));
    EXPECT_TRUE(HasBlock(2, 2));
    EXPECT_FALSE(HasBlock(2, 1));
    EXPECT_EQ(VisitBlock::VisitsOf(2, 1), 0);

    // Leaving (1, 2): the evacuation point outside stays, the inner corner has had its two visits.
    Finish(Map()->LeaveMapTile(Tile(1, 2), hero));
    EXPECT_EQ(VisitBlock::VisitsOf(0, 2), 1);
    EXPECT_TRUE(HasBlock(0, 2));
    EXPECT_EQ(VisitBlock::VisitsOf(2, 2), 2);
    EXPECT_FALSE(HasBlock(2, 2));
    EXPECT_TRUE(HasBlock(1, 2));

    // An inner cell beside one path cell runs once a lap and stays; a corner of the grid touches no path cell.
    Finish(Map()->LeaveMapTile(Tile(3, 1), hero));
    EXPECT_EQ(VisitBlock::VisitsOf(3, 2), 1);
    EXPECT_TRUE(HasBlock(3, 2));
    EXPECT_EQ(Map()->innerVisitCount().at({2, 2}), 2);

    // A new lap rebuilds the blocks from the plan and forgets the visits.
    Walk()->uOnLoopComplete(1);
    EXPECT_EQ(Map()->currentLoopDepth, 1);
    EXPECT_TRUE(Map()->innerVisitCount().empty());
    EXPECT_FALSE(HasBlock(3, 2));
    EXPECT_EQ(VisitBlock::VisitsOf(1, 2), 0);
}

TEST_F(MapControllerTest, ASubMapIsPlayedAndLeftBackToTheSavedMainMap)
{
    Open();
    Walk()->SetLoopCount(3);
    Map()->currentLoopDepth = 3;
    const Ref<VisitBlock> kept = PutBlock(3, 2);
    Finish(Map()->LeaveMapTile(Tile(3, 1), TheHero()));
    std::vector<std::string> entered;
    std::vector<Ref<MapBlock>> left;
    GameContent::mapContent().UOnEnterSubMap.Add(Callback<void(GameContext&, Ref<MapConfig>)>::Unowned(
        [&](GameContext&, Ref<MapConfig> sub) { entered.push_back(sub->mapName); }));
    GameContent::mapContent().UOnLeaveBlock.Add(Callback<void(GameContext&, Ref<MapBlock>)>::Unowned(
        [&](GameContext&, Ref<MapBlock> block) { left.push_back(block); }));

    Map()->EnterSubMap(MapController::LoadMapConfig("试验洞"));
    EXPECT_TRUE(Map()->IsInSubMap());
    EXPECT_EQ(entered, std::vector<std::string>{"试验洞"});
    EXPECT_EQ(Map()->mapConfig->mapName, "试验洞");
    EXPECT_EQ(Map()->currentLoopDepth, 0);
    EXPECT_EQ(Map()->grid()->Width(), 5);
    EXPECT_TRUE(Map()->innerVisitCount().empty());
    EXPECT_EQ(Walk()->loopCount(), 0);
    EXPECT_EQ(Walk()->path().size(), 8u);
    // The player has to press play again.
    EXPECT_TRUE(Walk()->IsPaused());

    // The sub-map's evacuation point calls the way back while it is the current block.
    const Ref<VisitBlock> exit = PutBlock(1, 1, SpawnType::EvacPoint);
    GameContent::mapContent().SetCurrentBlock(exit);
    Map()->ExitSubMap();
    EXPECT_FALSE(Map()->IsInSubMap());
    EXPECT_EQ(left, std::vector<Ref<MapBlock>>{exit});
    EXPECT_FALSE(GameContent::mapContent().IsInBlock());
    EXPECT_EQ(Map()->mapConfig->mapName, "试验环");
    EXPECT_EQ(Map()->currentLoopDepth, 3);
    EXPECT_EQ(Map()->grid()->Width(), 7);
    EXPECT_EQ(Walk()->loopCount(), 3);
    EXPECT_EQ(Walk()->path().size(), 16u);
    EXPECT_EQ(Map()->innerVisitCount().at({3, 2}), 1);
    // The main map's blocks are made anew from its plan.
    Step();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(HasBlock(3, 2));
    // Outside a sub-map the way back does nothing.
    Map()->ExitSubMap();
    EXPECT_EQ(Map()->mapConfig->mapName, "试验环");
}

TEST_F(MapControllerTest, ANeighbourThatEntersASubMapEndsTheLeavePhase)
{
    Open();
    const Ref<VisitBlock> entrance = PutBlock(2, 0);
    entrance->subMap = MapController::LoadMapConfig("试验洞");
    PutBlock(2, 2);
    Finish(Map()->LeaveMapTile(Tile(2, 1), TheHero()));
    EXPECT_EQ(VisitBlock::VisitsOf(2, 0), 1);
    EXPECT_TRUE(Map()->IsInSubMap());
    // Nothing was counted or run in the sub-map for the main map's cell.
    EXPECT_TRUE(Map()->outerVisitCount().empty());
    EXPECT_TRUE(Map()->innerVisitCount().empty());
    EXPECT_EQ(VisitBlock::VisitsOf(2, 2), 0);
}

TEST_F(MapControllerTest, ASubMapThatOneDepthPlacedIsNeverPlacedAgainInTheScene)
{
    Open("云杉原野");
    const auto placesBerryGarden = [] {
        for (const auto& [cell, tile] : Map()->currentPreview()->tiles)
            if (tile && tile->spawnType == SpawnType::SubMapEntry && tile->subMapConfig &&
                tile->subMapConfig->mapName == "云杉原野_浆果园")
                return true;
        return false;
    };
    // Other seeds and depths until one of them places the garden, which the player never enters. Depth 0 is left out:
    // the first lesson puts the garden there whatever was placed before.
    int placedAt = -1;
    for (int lap = 1; lap <= 200 && placedAt < 0; ++lap) {
        Map()->currentSeed = lap * 7919;
        Walk()->uOnLoopComplete(lap % 13 + 1);
        if (placesBerryGarden())
            placedAt = lap;
    }
    ASSERT_GE(placedAt, 0);
    EXPECT_TRUE(Map()->spawnedSubMaps().contains("云杉原野_浆果园"));
    for (int lap = placedAt + 1; lap <= placedAt + 60; ++lap) {
        Map()->currentSeed = lap * 7919;
        Walk()->uOnLoopComplete(lap % 13 + 1);
        EXPECT_FALSE(placesBerryGarden()) << "lap " << lap;
    }
}

TEST_F(MapControllerTest, TheMapHidesForABattleAndTheHeroComesBackToItsCell)
{
    Open();
    const Ref<Body> body = TheHero()->selfBody;
    TheHero()->currentTile = Tile(2, 1);
    Map()->bodys[body] = {2, 1};
    GameContent::Run(GameContent::battleContent().UOnCreateBattle);
    EXPECT_FALSE(Map()->GetNode()->IsActive());
    body->GetNode()->SetParent(nullptr, Keep::World);
    body->GetNode()->SetPosition({5, 5, 5});
    GameContent::Run(GameContent::battleContent().UOnEndBattle);
    EXPECT_TRUE(Map()->GetNode()->IsActive());
    EXPECT_EQ(body->GetNode()->Parent(), Map()->GetNode());
    EXPECT_EQ(body->GetNode()->Position(), Map()->GetWorldPosition({2, 1}));
    // A body that dies leaves the map.
    body->mOnDeath(body);
    EXPECT_FALSE(Map()->GetBodyCoordinate(body));
}

} // namespace
} // namespace ringpath::game
