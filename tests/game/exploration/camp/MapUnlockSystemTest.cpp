/*
 * Checks how maps and their boss, mid and deep entries are unlocked, numbered, announced and
 * restored. Unlock calls change the system directly, while some unlocks follow only when saved
 * data is applied, so several tests feed captured data back in to imitate a load. Map unlocks take
 * increasing order numbers, and a load continues after the largest one. SetUp creates the system
 * and steps once, which leaves only the first map open.
 */
#include "game/exploration/MapUnlockSystem.h"

#include "game/hub/GameContent.h"
#include "game/save/CrossSavePrefs.h"
#include "game/save/SaveManager.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class MapUnlockSystemTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        MapUnlockSystem::AutoCreate();
        Step();
    }

    static MapUnlockSystem& Unlocks() { return *MapUnlockSystem::Instance(); }

    // Wraps the records as a saved record and applies them directly, so a test can start from any
    // state without writing a save.
    static void Apply(std::vector<MapUnlockData> maps)
    {
        Unlocks().ApplyData(SavedRecord::Of(MapUnlockSaveData{maps}));
    }

    static MapUnlockSaveData Captured() { return Unlocks().CaptureData().As<MapUnlockSaveData>(); }
};

TEST_F(MapUnlockSystemTest, AFreshSlotHasTheFirstMapAndTheNextUnlockTakesOrderOne)
{
    EXPECT_EQ(Unlocks().GetUnlockedMaps(), std::vector<std::string>{"云杉原野"});
    EXPECT_EQ(Unlocks().GetUnlockOrder("云杉原野"), 0);
    // A map that is still locked reports the largest int, so it sorts behind every unlocked one.
    EXPECT_EQ(Unlocks().GetUnlockOrder("石溪村外围"), std::numeric_limits<int>::max());

    // Unlocks are announced in two places, the system's own event and the item content hook. Both
    // must hear the new map exactly once.
    std::vector<std::string> heard, hooked;
    Unlocks().OnMapUnlocked.Add(&Unlocks(), [&heard](std::string id) { heard.push_back(id); });
    GameContent::itemContent().OnMapUnlocked.Add(&Unlocks(),
                                                 [&hooked](GameContext&, std::string id) { hooked.push_back(id); });
    Unlocks().UnlockMap("石溪村外围");
    Unlocks().UnlockMap("石溪村外围");
    Unlocks().UnlockMap("云杉原野");
    EXPECT_EQ(Unlocks().GetUnlockOrder("石溪村外围"), 1);
    EXPECT_EQ(heard, std::vector<std::string>{"石溪村外围"}) << "an unlocked map is not announced again";
    EXPECT_EQ(hooked, heard);
    EXPECT_TRUE(WasLogged("解锁地图: 石溪村外围"));
    EXPECT_EQ(Unlocks().GetUnlockedMaps(), (std::vector<std::string>{"云杉原野", "石溪村外围"}));
}

TEST_F(MapUnlockSystemTest, EntriesOpenOnceWithoutTheirMapAndTheNextLoadAddsTheMidLayer)
{
    int deepHeard = 0;
    Unlocks().OnDeepLayerUnlocked.Add(&Unlocks(), [&deepHeard](std::string) { ++deepHeard; });
    Unlocks().UnlockDeepLayer("咚咚山脚村落");
    Unlocks().UnlockDeepLayer("咚咚山脚村落");
    EXPECT_EQ(deepHeard, 1);
    EXPECT_TRUE(Unlocks().IsDeepLayerUnlocked("咚咚山脚村落"));
    EXPECT_FALSE(Unlocks().IsMapUnlocked("咚咚山脚村落"));
    EXPECT_FALSE(Unlocks().IsMidLayerUnlocked("咚咚山脚村落"));
    // The entry gives the map a record although the map itself stays locked. Its order remains 0,
    // and the next map unlocked still gets 1.
    EXPECT_EQ(Unlocks().GetUnlockOrder("咚咚山脚村落"), 0) << "an entry takes no order number";
    EXPECT_EQ(Unlocks().NextUnlockOrder(), 1);

    Unlocks().UnlockBoss("云杉原野");
    EXPECT_TRUE(Unlocks().IsBossUnlocked("云杉原野"));
    EXPECT_TRUE(WasLogged("解锁Boss: 云杉原野"));

    // Applying the system's own captured data acts as a load. The missing mid entry is opened at
    // this point and not by the deep unlock itself.
    Unlocks().ApplyData(Unlocks().CaptureData());
    EXPECT_TRUE(Unlocks().IsMidLayerUnlocked("咚咚山脚村落"));
    EXPECT_TRUE(WasLogged("咚咚山脚村落 深处已解锁，自动解锁中层入口"));
}

TEST_F(MapUnlockSystemTest, ALoadContinuesAfterTheLargestOrderAndKeepsTheRecordsInTheirOrder)
{
    // The largest order is 7, so the next is 8. The list of unlocked maps follows the records and
    // not the numbers: B with 3 stays ahead of A with 0. The locked D is left out of that list but
    // keeps its place in the save.
    Apply({{.mapId = "B", .unlocked = true, .unlockOrder = 3},
           {.mapId = "A", .unlocked = true, .unlockOrder = 0},
           {.mapId = "C", .unlocked = true, .unlockOrder = 7},
           {.mapId = "D", .unlocked = false}});
    EXPECT_EQ(Unlocks().NextUnlockOrder(), 8);
    Unlocks().UnlockMap("E");
    EXPECT_EQ(Unlocks().GetUnlockOrder("E"), 8);
    EXPECT_EQ(Unlocks().GetUnlockedMaps(), (std::vector<std::string>{"B", "A", "C", "E"}));

    const MapUnlockSaveData saved = Captured();
    ASSERT_EQ(saved.maps.size(), 5u);
    EXPECT_EQ(saved.maps[3].mapId, "D");
    EXPECT_EQ(saved.maps[4].unlockOrder, 8);
}

TEST_F(MapUnlockSystemTest, ThreeClearedTowersOpenTheRoomAndThenTheTowerOfDimensionsQuietly)
{
    for (const std::string_view tower : MapUnlockSystem::ThreeTowerMaps)
        CrossSavePrefs::SetInt(std::string(MapUnlockSystem::TOWER_CLEARED_PREFIX) + std::string(tower), 1);
    int heard = 0;
    // Listening starts before the load, so a count of 0 proves that these unlocks are not
    // announced.
    Unlocks().OnMapUnlocked.Add(&Unlocks(), [&heard](std::string) { ++heard; });
    Apply({{.mapId = "云杉原野", .unlocked = true, .unlockOrder = 0}});
    EXPECT_TRUE(Unlocks().IsMapUnlocked("石溪村长房间"));
    EXPECT_TRUE(Unlocks().IsMapUnlocked("次元之塔"));
    // One load opens both maps in turn: the room takes 1, and being open it lets the tower follow
    // with 2.
    EXPECT_EQ(Unlocks().GetUnlockOrder("石溪村长房间"), 1);
    EXPECT_EQ(Unlocks().GetUnlockOrder("次元之塔"), 2);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(WasLogged("解锁地图: 石溪村长房间"));
}

TEST_F(MapUnlockSystemTest, TwoClearedTowersOpenNothingAndAnOpenRoomOpensTheTowerOfDimensions)
{
    CrossSavePrefs::SetInt("TowerCleared_米咚咚塔", 1);
    CrossSavePrefs::SetInt("TowerCleared_卡咚咚塔", 1);
    // Two of the three flags are not enough, so this load leaves both maps locked.
    Apply({{.mapId = "云杉原野", .unlocked = true}});
    EXPECT_FALSE(Unlocks().IsMapUnlocked("石溪村长房间"));
    EXPECT_FALSE(Unlocks().IsMapUnlocked("次元之塔"));

    Unlocks().UnlockMap("石溪村长房间");
    EXPECT_FALSE(Unlocks().IsMapUnlocked("次元之塔")) << "only the next load opens it";
    Unlocks().ApplyData(Unlocks().CaptureData());
    EXPECT_TRUE(Unlocks().IsMapUnlocked("次元之塔"));
}

TEST_F(MapUnlockSystemTest, TheDebugUnlockOpensEveryKnownMapAndEntryAndAResetGoesBack)
{
    Unlocks().CheatUnlockAllMaps();
    for (const std::string_view id : MapUnlockSystem::KnownMaps) {
        EXPECT_TRUE(Unlocks().IsMapUnlocked(id)) << id;
        EXPECT_TRUE(Unlocks().IsBossUnlocked(id)) << id;
        EXPECT_TRUE(Unlocks().IsMidLayerUnlocked(id) && Unlocks().IsDeepLayerUnlocked(id)) << id;
    }
    // The first map holds 0, so 7 means this was the seventh map opened after it.
    EXPECT_EQ(Unlocks().GetUnlockOrder("次元之塔"), 7);
    // A reset also restarts the numbering, so the next unlock takes 1 again.
    Unlocks().ResetToDefault();
    EXPECT_EQ(Unlocks().GetUnlockedMaps(), std::vector<std::string>{"云杉原野"});
    EXPECT_EQ(Unlocks().NextUnlockOrder(), 1);
}

TEST_F(MapUnlockSystemTest, TheUnlocksSurviveARelaunchThroughTheSave)
{
    Unlocks().UnlockMap("石溪村外围");
    Unlocks().UnlockMidLayer("云杉原野");
    // Waits for the save to finish; relaunching earlier could lose the unlocks made above.
    SaveManager::Instance()->SaveSnapshotAsync().Result();
    Relaunch();
    MapUnlockSystem::AutoCreate();
    Step();
    EXPECT_TRUE(Unlocks().IsMapUnlocked("石溪村外围"));
    EXPECT_TRUE(Unlocks().IsMidLayerUnlocked("云杉原野"));
    // Orders 0 and 1 are taken by the two maps, and the mid entry used none, so 2 comes next.
    EXPECT_EQ(Unlocks().NextUnlockOrder(), 2);
}

} // namespace
} // namespace ringpath::game
