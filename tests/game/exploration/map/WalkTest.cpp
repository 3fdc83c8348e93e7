/*
 * Plays the hero's walk round a map's ring through live scene controllers and checks laps, pauses,
 * hops, evacuation and the recording of boss floors. A test opens a map first, because the helpers
 * for the walk, the hero and the tiles read controllers that opening creates. It then either lets
 * frames pass, so that the walk moves by itself, or runs one hop or step as a task until it is
 * done. The two long tests drive the hops by hand and compare node counts and heap use between two
 * plans of the same depth, so a growing count means that something was left behind.
 */
#include "MapScene.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/exploration/InfiniteMapSystem.h"

#include <malloc.h>

namespace ringpath::game {
namespace {

using WalkTest = MapScene;

// Turns plain pairs into a path in the order given, so that a whole ring is compared cell by cell,
// order included.
std::vector<Vector2Int> Cells(std::initializer_list<std::pair<int, int>> cells)
{
    std::vector<Vector2Int> list;
    for (const auto [x, z] : cells)
        list.emplace_back(x, z);
    return list;
}

// Posts the press alone. The caller posts the release itself after a frame has passed, so that the
// press is seen as a key held down.
void PressSpace()
{
    Input::Post(raw::KeyChange{Key::Space, true});
}

// With a margin of 1 the ring spans 1 to one less than the size on each axis. For 6 by 6 that is 1
// to 5, which gives 4 × 4 = 16 cells, x rising first. For 2 by 2 a single cell would remain, and
// the path is empty instead.
TEST(RingPath, GoesOnceRoundFromTheInnerCornerOrIsEmpty)
{
    EXPECT_EQ(Loop::GenerateRingPath(6, 6, 1), Cells({{1, 1},
                                                      {2, 1},
                                                      {3, 1},
                                                      {4, 1},
                                                      {5, 1},
                                                      {5, 2},
                                                      {5, 3},
                                                      {5, 4},
                                                      {5, 5},
                                                      {4, 5},
                                                      {3, 5},
                                                      {2, 5},
                                                      {1, 5},
                                                      {1, 4},
                                                      {1, 3},
                                                      {1, 2}}));
    EXPECT_EQ(Loop::GenerateRingPath(3, 3, 1), Cells({{1, 1}, {2, 1}, {2, 2}, {1, 2}}));
    EXPECT_EQ(Loop::GenerateRingPath(4, 3, 1), Cells({{1, 1}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {1, 2}}));
    EXPECT_TRUE(Loop::GenerateRingPath(2, 2, 1).empty());
}

TEST_F(WalkTest, TheWalkWaitsForPlayThenStepsAfterItsTickAndCountsALap)
{
    Open("试验小环");
    const std::shared_ptr<Loop> walk = Walk();
    // Two seconds are far more than the first step takes once the walk plays, so an unmoved
    // coordinate shows the pause and not a slow start.
    StepSeconds(2);
    EXPECT_EQ(walk->currentCoordinate(), Vector2Int(1, 1));
    EXPECT_TRUE(walk->IsPaused());
    EXPECT_FALSE(TheHero()->currentTile);

    PressSpace();
    Step();
    Input::Post(raw::KeyChange{Key::Space, false});
    EXPECT_FALSE(walk->IsPaused());
    // Brackets the tick before the first step: after 0.2 s nothing has moved, after 0.35 s in all
    // the coordinate has.
    StepSeconds(0.2f);
    EXPECT_EQ(walk->currentCoordinate(), Vector2Int(1, 1));
    StepSeconds(0.15f);
    // The walk's coordinate is read while the hop has hardly begun, so it runs ahead of the hero.
    // The hero's own tile is read only after the further 0.6 s that the landing needs.
    EXPECT_EQ(walk->currentCoordinate(), Vector2Int(2, 1));
    // The hop lands on the tile, turned towards it.
    StepSeconds(0.6f);
    EXPECT_EQ(TheHero()->currentTile, Tile(2, 1));
    EXPECT_EQ(TheHero()->selfBody->GetNode()->Position(), Tile(2, 1)->Instance()->Position());

    // Pausing during a step lets it finish and keeps the next from starting.
    StepSeconds(0.25f);
    Progress()->TogglePauseWithUI();
    StepSeconds(3);
    EXPECT_EQ(walk->currentCoordinate(), Vector2Int(2, 2));
    EXPECT_EQ(TheHero()->currentTile, Tile(2, 2));

    Progress()->TogglePauseWithUI();
    // The ring of this map has four cells, so two steps remain from (2, 2): to (1, 2) and to (1,
    // 1). The second one completes the lap, and the map's depth and its plan must both follow the
    // walk's count.
    StepSeconds(4);
    EXPECT_EQ(walk->loopCount(), 1);
    EXPECT_EQ(Map()->currentLoopDepth, 1);
    EXPECT_EQ(Map()->currentPreview()->loopDepth, 1);
}

TEST_F(WalkTest, OnlyAStepOntoTheStartCountsALapFromWhereverTheCountStood)
{
    Open();
    const std::shared_ptr<Loop> walk = Walk();
    walk->SetInitialLoopCount(11);
    // A step from the start onto itself leaves the count at 11. The step from (1, 2), the ring's
    // last cell, raises it to 12.
    Finish(walk->GoTileTask({1, 1}, {1, 1}));
    EXPECT_EQ(walk->loopCount(), 11);
    Finish(walk->GoTileTask({1, 2}, {1, 1}));
    EXPECT_EQ(walk->loopCount(), 12);
    EXPECT_EQ(Map()->currentLoopDepth, 12);
    // A cell off the ring leads to its first cell.
    EXPECT_EQ(walk->GetNextPathCoordinate({3, 3}), Vector2Int(1, 1));
    EXPECT_EQ(walk->GetNextPathCoordinate({1, 2}), Vector2Int(1, 1));
}

TEST_F(WalkTest, InsideABlockThePlayButtonLeavesTheWalkAloneWithoutABattle)
{
    Open();
    const Ref<VisitBlock> block = PutBlock(2, 1);
    // The walk is still paused from opening, so the first toggle would start it if the current
    // block did not hold it back. The same toggle after the block is cleared shows that the block
    // was the cause.
    GameContent::mapContent().SetCurrentBlock(block);
    Progress()->TogglePauseWithUI();
    EXPECT_TRUE(Walk()->IsPaused());
    GameContent::mapContent().SetCurrentBlock(nullptr);
    Progress()->TogglePauseWithUI();
    EXPECT_FALSE(Walk()->IsPaused());
}

TEST_F(WalkTest, AHopOntoABoxPushesItAndLandsShortOfIt)
{
    Open();
    const Ref<Hero> hero = TheHero();
    PreviewTileInfo& info = *Map()->currentPreview()->GetTile({2, 1});
    info.hasSpawn = true;
    info.spawnType = SpawnType::Box;
    info.boxPoolName = "ItemBox";
    const Ref<MapBlock> box =
        GameContent::Context().blockCtrl->CreateMapBlock(GameContent::Context(), Tile(2, 1), info, 0);
    ASSERT_TRUE(box);
    StepSeconds(0.3f);

    Finish(hero->EnterTile(Tile(1, 1)));
    // Taken after the hero stands on (1, 1) and before the next hop, since the landing point is
    // worked out from the direction of that hop.
    const Vector3 from = hero->selfBody->GetNode()->Position();
    const Vector3 target = Tile(2, 1)->Instance()->Position();
    Finish(hero->EnterTile(Tile(2, 1)));
    const Vector3 landed = hero->selfBody->GetNode()->Position();
    EXPECT_LT(glm::distance(landed, MapBlock::GetOffsetLandingPosition(target, target - from)), 1e-4f);
    // The box must have left the tile's centre by more than 0.2, while the hero lands at the
    // offset point and not at the centre.
    EXPECT_GT(glm::distance(box->GetNode()->Position(), target), 0.2f);
    EXPECT_TRUE(hero->selfBody->IsFaceRight());

    // Leaving another tile than its own is only reported.
    Finish(hero->LeaveTile(Tile(3, 1)));
    ExpectError("[Hero] 当前地块 (2, 1) 与当前地块 (3, 1) 不一致");
    EXPECT_EQ(hero->currentTile, Tile(2, 1));
}

TEST_F(WalkTest, AnEvacuationEndsTheWalkOnce)
{
    Open();
    Progress()->Evacuate();
    // Ending the run drops the loop, so the accessor gives null. The second call is told apart by
    // its log line, as there is no walk left to end.
    EXPECT_FALSE(Walk());
    Progress()->Evacuate();
    EXPECT_TRUE(WasLogged("忽略重复撤离"));
}

/// Everything that lives under the scene's top nodes.
int CountNodes()
{
    int count = 0;
    // An explicit stack replaces recursion. A node is counted when it is popped, so the top nodes
    // count as well as their descendants.
    std::vector<Ref<Node>> open = World::TopNodes();
    while (!open.empty()) {
        const Ref<Node> node = open.back();
        open.pop_back();
        ++count;
        for (const Ref<Node>& child : node->Children())
            open.push_back(child);
    }
    return count;
}

TEST_F(WalkTest, TwoHundredLapsOfTheFirstMapLeaveNothingBehind)
{
    Open("云杉原野");
    const int laps = RunLength(200);
    // Compared at the same depth, whose plan is the same.
    const int warm = std::max(10, laps / 100 * 10);
    int nodesAtStart = 0;
    std::size_t heapAtStart = 0;
    for (int lap = 1; lap <= laps; ++lap) {
        // The wolf hops round the ring past the lap's blocks, pushing its boxes and camps, then the map is planned
        // and built anew as a completed lap has it.
        for (const Vector2Int& cell : Walk()->path())
            Finish(TheHero()->EnterTile(Tile(cell.x, cell.y)));
        // Hopping the hero directly bypasses the walk's own counting, so the count is set by hand
        // before the lap's listeners are called.
        Walk()->SetLoopCount(lap);
        Walk()->uOnLoopComplete(lap % 10);
        StepSeconds(1.1f);
        if (lap == warm) {
            nodesAtStart = CountNodes();
            // This field is the number of bytes that malloc has handed out and not got back, so
            // freed memory that the allocator keeps does not count as a leak.
            heapAtStart = mallinfo2().uordblks;
        }
    }
    const Vector2Int last = Walk()->path().back();
    EXPECT_EQ(TheHero()->currentTile, Tile(last.x, last.y));
    // A block on the last cell can make the hero land short of its centre, hence a tolerance
    // instead of equality.
    EXPECT_LT(glm::distance(TheHero()->selfBody->GetNode()->Position(), Tile(last.x, last.y)->Instance()->Position()),
              0.3f);
    // From lap 20 to lap 200 there are 180 laps, so even one node left behind per lap would go far
    // over the slack of 40.
    EXPECT_LE(CountNodes(), nodesAtStart + 40);
    // Buffers still grow by about a quarter of a megabyte after the warm-up and then stop; a lap that leaks a few
    // kilobytes goes over.
    EXPECT_LT(mallinfo2().uordblks, heapAtStart + (1u << 20));
}

TEST_F(WalkTest, AHundredFloorsOfTheEndlessMapLeaveNothingBehind)
{
    InfiniteMapSystem::AutoCreate();
    Open("石溪村长房间");
    const int floors = RunLength(100);
    const int warm = std::max(10, floors / 5);
    int nodesAtStart = 0;
    std::size_t heapAtStart = 0;
    for (int floor = 1; floor <= floors; ++floor) {
        for (const Vector2Int& cell : Walk()->path())
            Finish(TheHero()->EnterTile(Tile(cell.x, cell.y)));
        Walk()->SetLoopCount(floor);
        Walk()->uOnLoopComplete(floor);
        StepSeconds(1.1f);
        const auto& plan = Map()->currentPreview();
        ASSERT_EQ(plan->loopDepth, floor);
        // Depth counts from 0 and floors from 1: the plan of depth 4 is floor 5, the first with a
        // boss.
        const bool bossFloor = (floor + 1) % 5 == 0;
        const auto bosses = std::ranges::count_if(plan->tiles, [](const auto& each) {
            return each.second->isBoss && each.second->spawnType == SpawnType::Monster;
        });
        EXPECT_EQ(bosses, bossFloor ? 1 : 0) << "floor " << floor + 1;
        if (floor == floors)
            EXPECT_TRUE(WasLogged(fmt::format("[InfiniteMap] 第{}层生成了", floors + 1)));
        if (floor == warm) {
            // The test's own record of log lines grows with every body of every floor.
            ForgetLogged();
            nodesAtStart = CountNodes();
            heapAtStart = mallinfo2().uordblks;
        }
    }
    // Cleared before the second measurement as it was before the first, so that the log record
    // weighs on neither.
    ForgetLogged();
    // Deeper floors hold more bodies, so the run is measured again on the floor where it was first measured, whose
    // plan is the same.
    Walk()->SetLoopCount(warm);
    Walk()->uOnLoopComplete(warm);
    StepSeconds(1.1f);
    EXPECT_LE(CountNodes(), nodesAtStart + 40);
    EXPECT_LT(mallinfo2().uordblks, heapAtStart + (1u << 20));
}

TEST_F(WalkTest, OnlyTheHerosKillOfTheFloorsBossRecordsTheFloor)
{
    InfiniteMapSystem::AutoCreate();
    Open("石溪村长房间");
    InfiniteMapSystem& floors = *InfiniteMapSystem::Instance();
    const Ref<Body> hero = TheHero()->selfBody;
    // The hero's own body stands in for the floor's boss.
    PreviewTileInfo& boss = *Map()->currentPreview()->GetTile({2, 1});
    boss.spawnType = SpawnType::Monster;
    boss.isBoss = true;
    // The floor's boss is recognised by name, so the planned cell takes the name of the body that
    // will be reported as killed.
    boss.prefabName = hero->BodyName();
    // Two battles begin before the first kill. A hook attached twice would show up as a second log
    // line for floor 20.
    GameContent::Run(GameContent::battleContent().MOnCreateBattle);
    GameContent::Run(GameContent::battleContent().MOnCreateBattle);

    Walk()->SetLoopCount(18);
    hero->character()->mOnMakeKill(hero, hero);
    EXPECT_EQ(floors.GetHighestFloor("石溪村长房间"), 0) << "floor 19 is no boss floor";

    // A count of 19 means floor 20, which is divisible by 5, so this kill is recorded where the
    // one at count 18 was not.
    Walk()->SetLoopCount(19);
    hero->character()->mOnMakeKill(hero, hero);
    EXPECT_EQ(floors.GetHighestFloor("石溪村长房间"), 20);
    EXPECT_EQ(CountLogged(fmt::format("[InfiniteMap] 击杀{}！记录第20层", hero->BodyName())), 1)
        << "the hook is attached once, however many battles began";

    boss.prefabName = "石溪村长";
    // Count 24 is floor 25, a boss floor again, so only the changed name can keep the record at
    // 20.
    Walk()->SetLoopCount(24);
    hero->character()->mOnMakeKill(hero, hero);
    EXPECT_EQ(floors.GetHighestFloor("石溪村长房间"), 20) << "the victim is not the floor's boss";
}

} // namespace
} // namespace ringpath::game
