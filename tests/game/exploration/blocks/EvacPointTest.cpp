/*
 * Checks what an evacuation point does on a floor: which layers, bosses and maps it unlocks, and
 * whether entering it opens the screen or lets the walk go on. SetUp registers small map configs,
 * creates the unlock system and places one point. Reach puts the shared map controller on a map
 * and floor and runs the unlock check alone, while the entry tests run the block's whole
 * HeroEnter. Unlocks pile up in the one system during a test, so the order of the calls matters.
 */
#include "game/exploration/blocks/EvacPoint.h"

#include "BlockFixture.h"
#include "game/config/MapConfig.h"
#include "game/exploration/MapUnlockSystem.h"
#include "game/exploration/camp/screens/EvacPointCanvas.h"
#include "game/exploration/map/MapController.h"
#include "game/save/CrossSavePrefs.h"

namespace ringpath::game {
namespace {

class EvacPointTest : public BlockFixture {
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        // The fields are pasted into the YAML text, and the doubled braces come out of fmt as
        // single ones.
        const auto map = [this](std::string_view name, std::string_view fields) {
            AddContent(fmt::format("ScriptableObjects/MapConfig/{}.yaml", name),
                       fmt::format("{{asset: MapConfig, mapName: {}, Size: 4, {}}}", name, fields));
        };
        map("FixShort", "maxDepth: 13");
        map("FixPlain", "maxDepth: 14, unlockMapsOnBossUnlock: [ScriptableObjects/MapConfig/FixShort]");
        map("FixLong", "maxDepth: 30");
        // Carries both the unlock list and the single map, so the test can tell which of them
        // counts; FixOldLair has the single one alone.
        map("FixLair", "maxDepth: 1, isBossMap: true, unlockMapsOnClear: [ScriptableObjects/MapConfig/FixLong],"
                       " unlockMapOnClear: ScriptableObjects/MapConfig/FixShort");
        map("FixOldLair", "maxDepth: 1, isBossMap: true, unlockMapOnClear: ScriptableObjects/MapConfig/FixShort");
        map("FixEndless", "maxDepth: 0, isInfiniteMap: true");
        for (std::string_view tower : EvacPoint::ThreeTowerMaps)
            map(tower, "maxDepth: 1, isBossMap: true");
        MapUnlockSystem::AutoCreate();
        Step();
        unlocks = MapUnlockSystem::Instance();
        ASSERT_TRUE(unlocks);
        point = Place<EvacPoint>("EvacPoint");
    }

    /// A map controller on the map at that floor.
    Ref<MapController> On(std::string_view map, int floor)
    {
        // One controller serves the whole test, so a later call moves the same map on instead of
        // adding a second controller.
        if (!controller)
            controller = Spawn("{}")->Add<MapController>();
        controller->mapConfig = Resources::Load<MapConfig>(fmt::format("ScriptableObjects/MapConfig/{}", map));
        // The depth counts from zero and floors from one: floor 14 is stored as 13.
        controller->currentLoopDepth = floor - 1;
        return controller;
    }

    void Reach(std::string_view map, int floor) { point->CheckLayerUnlock(On(map, floor)); }

    MapUnlockSystem* unlocks = nullptr;
    Ref<EvacPoint> point;
    Ref<MapController> controller;
};

TEST_F(EvacPointTest, FloorsFourteenAndThirtyOpenTheLayersAndTheLastFloorTheBoss)
{
    Reach("FixShort", 13);
    EXPECT_FALSE(unlocks->IsMidLayerUnlocked("FixShort")) << "too short a map for a middle layer";
    EXPECT_TRUE(unlocks->IsBossUnlocked("FixShort"));

    Reach("FixPlain", 14);
    EXPECT_TRUE(unlocks->IsMidLayerUnlocked("FixPlain"));
    EXPECT_TRUE(unlocks->IsBossUnlocked("FixPlain")) << "floor 14 is also its last";
    EXPECT_TRUE(unlocks->IsMapUnlocked("FixShort"));

    Reach("FixLong", 14);
    EXPECT_TRUE(unlocks->IsMidLayerUnlocked("FixLong"));
    EXPECT_FALSE(unlocks->IsDeepLayerUnlocked("FixLong"));
    EXPECT_FALSE(unlocks->IsBossUnlocked("FixLong"));
    // Floor 29 is one short of both the deep layer and the map's end at 30, so neither is reached
    // yet.
    Reach("FixLong", 29);
    EXPECT_FALSE(unlocks->IsDeepLayerUnlocked("FixLong"));
    EXPECT_FALSE(point->IsLastDepth());
    Reach("FixLong", 30);
    EXPECT_TRUE(unlocks->IsDeepLayerUnlocked("FixLong"));
    EXPECT_TRUE(unlocks->IsBossUnlocked("FixLong"));
    EXPECT_TRUE(WasLogged("[EvacPoint] IsLastDepth: currentDepth=29, maxDepth=30, result=True"));
}

TEST_F(EvacPointTest, ABossMapOpensItsListOrElseItsOneFollowerAndNoLayer)
{
    Reach("FixLair", 1);
    EXPECT_TRUE(unlocks->IsMapUnlocked("FixLong"));
    EXPECT_FALSE(unlocks->IsMapUnlocked("FixShort")) << "the list wins over the single map";
    EXPECT_FALSE(unlocks->IsBossUnlocked("FixLair"));

    Reach("FixOldLair", 1);
    EXPECT_TRUE(unlocks->IsMapUnlocked("FixShort"));
}

TEST_F(EvacPointTest, TheThirdTowerClearedOpensTheVillageChiefsRoomOnce)
{
    Reach("米咚咚塔", 1);
    // Two of the three towers are cleared now, and the second one's flag is kept in CrossSavePrefs
    // under its name; the room stays shut until the third.
    Reach("卡咚咚塔", 1);
    EXPECT_EQ(CrossSavePrefs::GetInt("TowerCleared_卡咚咚塔"), 1);
    EXPECT_FALSE(unlocks->IsMapUnlocked("石溪村长房间"));
    Reach("苏咚咚塔", 1);
    EXPECT_TRUE(unlocks->IsMapUnlocked("石溪村长房间"));
    EXPECT_TRUE(WasLogged("[EvacPoint] 三塔全部通关，解锁石溪村长房间！"));
    Reach("苏咚咚塔", 1);
    EXPECT_TRUE(WasLogged("[EvacPoint] 标记 苏咚咚塔 已通关"));
}

TEST_F(EvacPointTest, AnEndlessRunGoesOnSilentlyBelowItsTargetAndStopsAtIt)
{
    On("FixEndless", 20);
    // The target is static and belongs to no single point, so the test clears it again at its end.
    EvacPoint::SetAutoExploreTarget(40);
    // HeroEnter is called directly because no screen opens below the target.
    const Task below = point->HeroEnter(hero);
    Step(2);
    EXPECT_FALSE(point->IsLogicRunning());
    EXPECT_TRUE(WasLogged("[EvacPoint] 自动探索中: 当前20层，目标40层，自动继续"));
    EXPECT_FALSE(point->IsLastDepth()) << "an endless map has no last floor";

    // The same point is entered again with the floor moved from 20 to 40, which equals the target
    // and already stops the run.
    On("FixEndless", 40);
    const Task at = Enter(point);
    EXPECT_TRUE(point->IsLogicRunning());
    const Ref<EvacPointCanvas> screen = BaseCanvas::Loaded<EvacPointCanvas>();
    ASSERT_TRUE(screen && screen->IsOpen());
    EXPECT_EQ(screen->Data().currentFloor, 40);
    EXPECT_TRUE(screen->Data().isInfiniteMap);
    EXPECT_FALSE(screen->Data().isLastDepth);
    EvacPoint::ClearAutoExploreTarget();
    EXPECT_EQ(EvacPoint::AutoExploreTargetFloor(), 0);
}

TEST_F(EvacPointTest, ClosingTheScreenOnAnEarlierFloorLetsTheWalkGoOn)
{
    On("FixLong", 5);
    const Task entering = Enter(point);
    const Ref<EvacPointCanvas> screen = BaseCanvas::Loaded<EvacPointCanvas>();
    ASSERT_TRUE(screen && screen->IsOpen());
    EXPECT_EQ(screen->Data().maxFloor, 30);
    EXPECT_EQ(screen->Data().mapName, "FixLong");
    // Calling the handler directly ends the block's logic within the call, with no step in
    // between.
    screen->Data().OnClose();
    EXPECT_FALSE(point->IsLogicRunning());
}

} // namespace
} // namespace ringpath::game
