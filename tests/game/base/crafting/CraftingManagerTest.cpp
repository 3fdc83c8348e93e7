/*
 * Tests how the crafting manager turns formula rows into timed tasks, with one queue for each
 * station, and hands the finished products back as items. The fixture adds four recipes and one
 * equipment definition to the content, loads the tables and then creates the manager, which the
 * tests reach through its singleton. Work goes in through StartCrafting, waits in the station's
 * queue until Update completes it, and leaves through the claim calls. The later tests tie the
 * queues to what surrounds them: building levels, save records, the campfire building and the
 * automatic save.
 */
#include "game/base/crafting/CraftingManager.h"

#include "engine/scene/Time.h"
#include "game/base/BaseFixture.h"
#include "game/base/BuildKinds.h"
#include "game/base/BuildingAutoSaveSystem.h"
#include "game/config/DataManager.h"
#include "game/items/ItemInstance.h"

namespace ringpath::game {
namespace {

using Station = CraftingStationType;

class CraftingManagerTest : public BaseFixture {
protected:
    void SetUp() override
    {
        BaseFixture::SetUp();
        // The seconds in braces are the recipe's fuel demand, which a fire station copies into the
        // task: 熟鹿肉 asks for 3. The last row names a product for which this fixture adds no item
        // definition, and the claim test relies on that gap.
        AddContent("configData/CraftFormulaConfig.txt", "熟鹿肉&熟鹿肉&篝火&&1&1鹿肉+{3秒}\n"
                                                        "木棍&木棍&工作台&&1&1木材+{8秒}\n"
                                                        "鹿角镐&鹿角镐&工作台&&1&2骨头\n"
                                                        "无名&无名&工作台&&1&1木材\n");
        // The maxDurability of 50 is what a Normal pickaxe gets. The claim test expects 80 for an
        // Excellent one, so changing this number changes both expectations.
        AddContent("ScriptableObjects/ItemSO/装备/鹿角镐.yaml",
                   "asset: ItemData\nitemName: 鹿角镐\nitemType: 装备\nicon: Sprites/Items/木棍\nmaxDurability: 50\n"
                   "stackable: false\nmaxStack: 1\nequipSlot: LeftHand\n");
        // The order matters for anyone extending the fixture: content is added first, then the
        // tables and prefabs are loaded, and the manager is created last, over loaded data.
        DataManager::Init();
        PrefabManager::LoadPrefabs();
        CraftingManager::AutoCreate();
    }

    static CraftingManager& Manager() { return *CraftingManager::Instance(); }
    // Dereferences what GetQueue returns, which is null for an unknown station, so pass only real
    // stations here and test the others through Manager().
    static CraftingQueue& Queue(Station station) { return *Manager().GetQueue(station); }

    static std::shared_ptr<ItemInstance> Item(std::string_view name, int quantity = 1)
    {
        return std::make_shared<ItemInstance>(PrefabManager::GetItemData(name), quantity);
    }

    /// Starts and finishes a task at once.
    static void Finish(Station station, const std::string& recipe, BlueprintQuality quality = BlueprintQuality::Normal)
    {
        // A craft time of 0 lets Update(0) complete the task, but only if it is at the head, so
        // the station must have no other task running. The quantity is fixed at 2. A failed ASSERT
        // leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(Manager().StartCrafting(station, recipe, 0, 2, quality));
        Queue(station).Update(0);
    }
};

TEST_F(CraftingManagerTest, EveryStationHasAQueueAndOnlyTheFireStationsBurnFuel)
{
    for (const auto [station, fuel, building] : {std::tuple{Station::Campfire, true, "篝火"},
                                                 {Station::Workbench, false, "工作台"},
                                                 {Station::EquipBench, false, "装备台"},
                                                 {Station::Furnace, true, "熔炉"}}) {
        ASSERT_TRUE(Manager().GetQueue(station));
        EXPECT_EQ(Queue(station).RequiresFuel, fuel);
        EXPECT_EQ(Queue(station).QueueSize(), CraftingQueue::DefaultQueueSize);
        EXPECT_EQ(CraftingManager::StationToBuildName(station), building);
        EXPECT_EQ(CraftingManager::StationOfBuild(building), station);
    }
    // The value 9 belongs to no station. The lookup then gives null, starting a task gives false
    // and claiming gives an empty list, so callers need no check of their own before the last two.
    EXPECT_FALSE(Manager().GetQueue(static_cast<Station>(9)));
    EXPECT_FALSE(Manager().StartCrafting(static_cast<Station>(9), "木棍", 5, 1, BlueprintQuality::Normal));
    EXPECT_TRUE(Manager().ClaimAllCompleted(static_cast<Station>(9)).empty());
}

TEST_F(CraftingManagerTest, AFireStationAsksForTheFuelThatTheRecipeNames)
{
    // Refused because the queue holds no fuel while the recipe asks for 3 seconds of it. The same
    // call succeeds below, once one piece of wood has brought 10.
    EXPECT_FALSE(Manager().StartCrafting(Station::Campfire, "熟鹿肉", 5, 1, BlueprintQuality::Normal));
    Manager().AddFuel(Station::Campfire, Item("木材").get(), 1);
    EXPECT_FLOAT_EQ(Queue(Station::Campfire).FuelRemaining(), 10) << "FuelValue:2 × 5 s";
    EXPECT_TRUE(WasLogged("🔥 [Campfire] 添加燃料: 木材 x1，提供 10 秒"));
    ASSERT_TRUE(Manager().StartCrafting(Station::Campfire, "熟鹿肉", 5, 1, BlueprintQuality::Normal));
    EXPECT_FLOAT_EQ(Queue(Station::Campfire).CurrentTask()->fuelRequired, 3);

    // A station without fuel ignores the recipe's time; something that does not burn adds nothing.
    ASSERT_TRUE(Manager().StartCrafting(Station::Workbench, "木棍", 5, 1, BlueprintQuality::Normal));
    // This recipe's row carries 8 seconds in braces, yet the task asks for 0 because the workbench
    // burns no fuel.
    EXPECT_EQ(Queue(Station::Workbench).CurrentTask()->fuelRequired, 0);
    Manager().AddFuel(Station::Campfire, Item("石头").get(), 3);
    Manager().AddFuel(Station::Campfire, nullptr, 3);
    EXPECT_FLOAT_EQ(Queue(Station::Campfire).FuelRemaining(), 10);
}

TEST_F(CraftingManagerTest, QueuesRunOnTheScaledFrameTimeInEveryScene)
{
    // Leaving the base first shows that the queues do not depend on the base scene to advance.
    LeaveBase();
    ASSERT_TRUE(Manager().StartCrafting(Station::Workbench, "木棍", 5, 1, BlueprintQuality::Normal));
    Time::SetScale(2);
    // Sixty steps amount to about one second of frame time, which the scale of 2 turns into about
    // 2 seconds of progress. The tolerance allows for a frame or so of difference.
    Step(60);
    EXPECT_NEAR(Queue(Station::Workbench).CurrentTask()->elapsedTime, 2, 0.05f);
}

TEST_F(CraftingManagerTest, AFinishedTaskIsAnnouncedWithAPreviewAndClaimedAsItems)
{
    std::vector<std::string> heard;
    Manager().OnCraftComplete.Add(
        Callback<void(Station, const CraftingTask&, const std::shared_ptr<ItemInstance>&)>::Unowned(
            [&](Station station, const CraftingTask& task, const auto& item) {
                // The last field records whether the preview item exists. The event is raised even
                // for a product without a definition, and then carries a null item, so listeners
                // have to expect one.
                heard.push_back(fmt::format("{} {} {}", station, task.recipeId, bool(item)));
            }));
    Finish(Station::Workbench, "木棍", BlueprintQuality::Rare);
    EXPECT_TRUE(WasLogged("✅ [Workbench] 制作完成: 木棍（稀有） x2，等待领取"));
    // Unclaimed products keep their places. One is already waiting, and three more would not fit
    // into the default two, so level 5 raises the size to 6.
    Queue(Station::Workbench).SetQueueSizeByLevel(5);
    Finish(Station::Workbench, "鹿角镐", BlueprintQuality::Excellent);
    Finish(Station::Workbench, "鹿角镐");
    Finish(Station::Workbench, "无名");
    EXPECT_TRUE(WasLogged("未找到物品数据: 无名"));
    EXPECT_THAT(heard, testing::ElementsAre("Workbench 木棍 true", "Workbench 鹿角镐 true", "Workbench 鹿角镐 true",
                                            "Workbench 无名 false"));

    // Four tasks are claimed but only three items come back. The task without a definition is used
    // up too, as the count of 0 at the end shows.
    const std::vector<std::shared_ptr<ItemInstance>> items = Manager().ClaimAllCompleted(Station::Workbench);
    ASSERT_EQ(items.size(), 3u) << "the product without a definition gives nothing";
    EXPECT_EQ(items[0]->data->itemName, "木棍");
    EXPECT_EQ(items[0]->quantity, 2);
    EXPECT_EQ(items[0]->quality, BlueprintQuality::Rare);
    EXPECT_FALSE(items[0]->需要搜刮);
    // Quality scales the durability: 50 becomes 80 for Excellent, with the item delivered at its
    // full maximum, while the Normal one below stays at 50.
    EXPECT_EQ(items[1]->currentDurability, 80);
    EXPECT_EQ(items[1]->maxDurability, 80);
    EXPECT_EQ(items[2]->maxDurability, 50);
    EXPECT_EQ(Queue(Station::Workbench).CompletedCount(), 0);
}

TEST_F(CraftingManagerTest, AProductThatFindsNoPlaceStaysToBeClaimed)
{
    Finish(Station::Workbench, "木棍");
    Finish(Station::Workbench, "鹿角镐");
    // The predicate stands in for placing the item somewhere: true takes the product out of the
    // queue, false leaves it among the completed tasks for a later claim.
    const auto placed = Manager().ClaimCompletedWhere(
        Station::Workbench, [](const std::shared_ptr<ItemInstance>& item) { return item->data->itemName == "木棍"; });
    ASSERT_EQ(placed.size(), 1u);
    ASSERT_EQ(Queue(Station::Workbench).CompletedCount(), 1);
    EXPECT_EQ(Queue(Station::Workbench).CompletedTasks().front().recipeId, "鹿角镐");
}

TEST_F(CraftingManagerTest, AQueueTakesItsSizeFromItsBuildingsLevel)
{
    Manager().UpdateQueueSizeByBuildLevel("篝火");
    EXPECT_EQ(Queue(Station::Campfire).QueueSize(), 2) << "level 1 without a base";
    EnterBase();
    // A building of level 3 gives 4 places, one more than its level. Creating it is enough, since
    // nothing here calls UpdateQueueSizeByBuildLevel again, and the upgrade to level 4 likewise
    // brings 5.
    Builds()->CreateBuild("篝火", -1, 3);
    EXPECT_EQ(Queue(Station::Campfire).QueueSize(), 4);
    Builds()->UpgradeBuild("篝火");
    EXPECT_EQ(Queue(Station::Campfire).QueueSize(), 5);
    EXPECT_EQ(Queue(Station::Furnace).QueueSize(), 2) << "only the station of that building";
}

TEST_F(CraftingManagerTest, ASaveKeepsEveryQueueAndAResetLeavesNothingOfAnotherSlot)
{
    // Two pieces of wood give 20 seconds of fuel. The update by 2.5 then burns as much as it
    // advances, so the record holds 2.5 seconds of progress and 17.5 of fuel.
    Manager().AddFuel(Station::Campfire, Item("木材").get(), 2);
    ASSERT_TRUE(Manager().StartCrafting(Station::Campfire, "熟鹿肉", 5, 1, BlueprintQuality::Normal));
    Queue(Station::Campfire).Update(2.5f);
    Finish(Station::Workbench, "木棍", BlueprintQuality::Fine);
    Queue(Station::EquipBench).SetQueueSizeByLevel(4);
    const SavedRecord saved = Manager().CaptureData();

    // Both queues are moved away from the saved state, so the checks below pass only if ApplyData
    // really puts the old progress, fuel and unclaimed product back.
    Queue(Station::Campfire).Update(1);
    Manager().ClaimAllCompleted(Station::Workbench);
    Manager().ApplyData(saved);
    EXPECT_FLOAT_EQ(Queue(Station::Campfire).CurrentTask()->elapsedTime, 2.5f);
    EXPECT_FLOAT_EQ(Queue(Station::Campfire).FuelRemaining(), 17.5f);
    ASSERT_EQ(Queue(Station::Workbench).CompletedCount(), 1);
    EXPECT_EQ(Queue(Station::Workbench).CompletedTasks().front().quality, BlueprintQuality::Fine);
    EXPECT_EQ(Queue(Station::EquipBench).QueueSize(), 5);

    // New-game data lists no station: every queue starts empty, with no fuel and two places.
    Manager().ApplyData(SavedRecord::Of(CraftingManagerSaveData{}));
    for (const Station station : EnumValues<Station>()) {
        EXPECT_EQ(Queue(station).TaskCount() + Queue(station).CompletedCount(), 0) << EnumName(station);
        EXPECT_EQ(Queue(station).FuelRemaining(), 0) << EnumName(station);
        EXPECT_EQ(Queue(station).QueueSize(), 2) << EnumName(station);
    }
}

TEST_F(CraftingManagerTest, TheFireBuildingsQueueThroughTheirStation)
{
    EnterBase();
    const Ref<Campfire> fire = Builds()->CreateBuild("篝火", -1, 1).As<Campfire>();
    ASSERT_TRUE(fire);
    // The building owns no second queue: it hands out the manager's own, so fuel and tasks added
    // through either side are seen by both.
    EXPECT_EQ(fire->Queue(), &Queue(Station::Campfire));
    fire->AddFuel(Item("木材").get(), 1);
    const CraftFormulaConfig* meat = DataManager::Find(DataManager::CraftFormulaConfigData(), "熟鹿肉");
    ASSERT_TRUE(fire->StartCrafting(meat));
    EXPECT_FALSE(fire->StartCrafting(nullptr));
    // The formula's 3 seconds are only the fuel demand; the craft time of the task comes out as 5.
    EXPECT_EQ(fire->Queue()->CurrentTask()->totalTime, 5);
}

TEST_F(CraftingManagerTest, TheBasesAutomaticSaveHearsTheQueues)
{
    BuildingAutoSaveSystem::Initialize();
    EnterBase();
    Step(2);
    ASSERT_TRUE(BuildingAutoSaveSystem::Instance());
    // Checked before the task starts, so that the pending save seen afterwards can only come from
    // the queue's change and not from entering the base.
    EXPECT_FALSE(BuildingAutoSaveSystem::Instance()->IsPending());
    ASSERT_TRUE(Manager().StartCrafting(Station::Workbench, "木棍", 5, 1, BlueprintQuality::Normal));
    EXPECT_TRUE(BuildingAutoSaveSystem::Instance()->IsPending());
}

} // namespace
} // namespace ringpath::game
