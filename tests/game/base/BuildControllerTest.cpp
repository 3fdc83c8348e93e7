/*
 * Drives a real base scene to check how buildings are created, upgraded, removed, saved and
 * restored, reading the result back from slots, levels, cards and log lines. A test enters the
 * base, acts through the build controller, and then looks at the live state or leaves, which puts
 * the base's record into the pending save. Entering reads that record, so a test that needs an
 * older or damaged save writes its own record after leaving and before entering again. Warehouse
 * contents take a second path through the shared game context, which outlives the scene.
 */
#include "game/base/BuildController.h"

#include "engine/render/world/TextMesh.h"
#include "game/base/BaseFixture.h"
#include "game/base/EnchantBench.h"
#include "game/base/Warehouse.h"
#include "game/hero/Hero.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/hero/screens/EnlightenmentCanvas.h"
#include "game/hero/screens/HeroInfoCanvas.h"
#include "game/items/Inventory.h"
#include "game/save/CrossSavePrefs.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class BuildControllerTest : public BaseFixture {
protected:
    /// Leaves the base for the play scene and comes back, as a round trip through an expedition would.
    void LeaveAndReturn()
    {
        // Leaving writes the record and entering reads it, so this order is a full save and load.
        LeaveBase();
        EnterBase();
    }

    static std::shared_ptr<ItemInstance> Item(std::string_view name, int quantity)
    {
        return std::make_shared<ItemInstance>(PrefabManager::GetItemData(name), quantity);
    }
};

TEST_F(BuildControllerTest, ANewSaveHasThePortalAndTheBuildBenchInTheMiddleColumn)
{
    EnterBase();
    // Places count from 0 along rows of three, so 1 and 4 are both in the middle column (1 % 3 = 4
    // % 3 = 1).
    EXPECT_EQ(SlotOf("传送门"), 1);
    EXPECT_EQ(SlotOf("建筑台"), 4);
    EXPECT_EQ(Builds()->GetBuildLevel("传送门"), 1);
    // Level 0 stands for a building that is not there; a standing one starts at 1.
    EXPECT_EQ(Builds()->GetBuildLevel("篝火"), 0);
    EXPECT_FALSE(Builds()->HasBuild("天赋台"));
    const Ref<BuildingCard> bench = CardOf("建筑台");
    EXPECT_EQ(bench->currentSlot, Grid()->GetSlot(4)) << "the centre slot of page 0";
    EXPECT_EQ(bench->nameText->text, "建筑台");
}

TEST_F(BuildControllerTest, ThePlatformIsAddedAcrossSlotsOnceAnySaveHasBuiltOne)
{
    // Set before entering, because the mark is looked at while the base is set up.
    CrossSavePrefs::SetInt(BuildController::ENLIGHTENMENT_BUILT_KEY, 1);
    EnterBase();
    // Place 7 is the platform's own: row 2, column 1.
    EXPECT_EQ(SlotOf("天赋台"), 7);
    EXPECT_EQ(Builds()->activeBuilds().size(), 3u) << "the restore adds nothing further";
    EXPECT_TRUE(WasLogged("[BuildController] 跨存档自动建造天赋台"));
    // The suffix belongs to the load path, and a new save must take the other one.
    EXPECT_FALSE(WasLogged("（加载存档时）"));

    // A save made before the platform stood gains it on load, in the first free slot when its own is taken.
    BuildControllerSaveData older;
    older.builds = {{.prefabName = "传送门", .slotIndex = 1}, {.prefabName = "篝火", .slotIndex = 7}};
    LeaveBase();
    // Must follow LeaveBase, whose own record would otherwise replace this one.
    SaveManager::Instance()->UpdatePendingData(BuildController::MODULE_ID, SavedRecord::Of(older));
    EnterBase();
    // The record holds places 1 and 7, so the lowest free place is 0.
    EXPECT_EQ(SlotOf("天赋台"), 0);
    EXPECT_EQ(Builds()->GetBuildLevel("天赋台"), 1);
    EXPECT_TRUE(WasLogged("[BuildController] 跨存档自动建造天赋台（加载存档时）"));
}

TEST_F(BuildControllerTest, BuildingThePlatformMarksItAcrossSlotsAndATapOpensTheTalentScreen)
{
    WolfTalentSystem::AutoCreate();
    EnterBase();
    // Still 0 here, so the 1 read below can come only from CreateBuild.
    EXPECT_EQ(CrossSavePrefs::GetInt(BuildController::ENLIGHTENMENT_BUILT_KEY), 0);
    const Ref<Build> platform = Builds()->CreateBuild("天赋台", -1, 1);
    ASSERT_TRUE(platform);
    EXPECT_EQ(CrossSavePrefs::GetInt(BuildController::ENLIGHTENMENT_BUILT_KEY), 1);
    platform->Interact(nullptr);
    Step(30);
    const Ref<EnlightenmentCanvas> screen = EnlightenmentCanvas::Singleton();
    EXPECT_TRUE(screen && screen->IsOpen());
}

TEST_F(BuildControllerTest, EveryTemplateBuildsItsKindUnderItsOwnName)
{
    EnterBase();
    // Fifteen new buildings and the two of a new save make 17 cards, below the 27 places, so a
    // missing card cannot be blamed on a full grid.
    for (const auto& [name, original] : PrefabManager::builds()) {
        const Ref<Build> build = Builds()->CreateBuild(name, -1, 1);
        ASSERT_TRUE(build) << name;
        EXPECT_EQ(build->BuildName(), name);
        EXPECT_EQ(build->GetNode()->Name(), name);
        EXPECT_TRUE(build->icon) << name;
        EXPECT_TRUE(CardOf(name)) << name;
    }
    // Without a fixed count, a template that failed to load would just be left out of the loop and
    // go unnoticed.
    EXPECT_EQ(PrefabManager::builds().size(), 15u);
}

TEST_F(BuildControllerTest, UpgradesAnnounceNameAndLevelAndUnknownNamesChangeNothing)
{
    EnterBase();
    Builds()->CreateBuild("工作台", -1, 2);
    std::vector<std::string> heard;
    // Subscribed after the creation above, so that the list holds the upgrade alone.
    Builds()->OnBuildCreated.Add(
        Builds(), [&heard](const std::string& id, int level) { heard.push_back(fmt::format("{} {}", id, level)); });
    EXPECT_TRUE(Builds()->UpgradeBuild("工作台"));
    EXPECT_FALSE(Builds()->UpgradeBuild("篝火"));
    // The announced id joins the name and the new level: from level 2 the upgrade gives 工作台_3 with
    // level 3. The refused campfire upgrade adds no entry.
    EXPECT_THAT(heard, ElementsAre("工作台_3 3"));
    EXPECT_EQ(Builds()->GetBuildLevel("工作台"), 3);

    EXPECT_FALSE(Builds()->CreateBuild("城堡", -1, 1));
    EXPECT_TRUE(WasLogged("找不到建筑预制体: 城堡"));
}

TEST_F(BuildControllerTest, TheSaveKeepsSlotsAndLevelsAcrossAVisitAndAFreshLaunch)
{
    EnterBase();
    // Place 12 lies on page 1, in local slot 3 (12 = 1 * 9 + 3).
    Builds()->CreateBuild("篝火", 12, 1);
    Builds()->UpgradeBuild("篝火");
    Builds()->CreateBuild("仓库", -1, 2);
    // Written as name@slot:level, in the order of building. The warehouse asked for no place and
    // got 0, the lowest free one.
    const std::vector<std::string> expected{"传送门@1:1", "建筑台@4:1", "篝火@12:2", "仓库@0:2"};

    LeaveAndReturn();
    EXPECT_THAT(Saved(Pending()), testing::ElementsAreArray(expected));
    EXPECT_EQ(SlotOf("篝火"), 12);
    EXPECT_FALSE(CardOf("篝火")->GetNode()->IsActive()) << "page 1 is not shown";
    // Level 2 gives 200 slots, where level 1 gives 100; the level must therefore be restored
    // before the size is right.
    EXPECT_EQ(Builds()->GetBuild("仓库").As<Warehouse>()->storage()->maxSlots, 200);

    SaveManager::Instance()->SaveSnapshotAsync();
    // The snapshot is saved asynchronously, so a frame passes before the relaunch depends on it.
    Step();
    Relaunch();
    EnterBase();
    EXPECT_EQ(SlotOf("篝火"), 12);
    EXPECT_EQ(Builds()->GetBuildLevel("篝火"), 2);
    EXPECT_EQ(Builds()->GetWarehouseStorage()->maxSlots, 200);
}

TEST_F(BuildControllerTest, BadSavedEntriesAreLoggedAndSkippedOrPlacedAnewWhileTheRestLoads)
{
    BuildControllerSaveData data;
    // Apart from the portal, each entry has its own defect: an unknown name, a place beyond the
    // grid, a taken place, and a negative place with level 0. Their order matters, because free
    // places are handed out in it.
    data.builds = {{.prefabName = "传送门", .slotIndex = 1},
                   {.prefabName = "不存在的建筑", .slotIndex = 2},
                   {.prefabName = "篝火", .slotIndex = 99, .level = 3},
                   {.prefabName = "工作台", .slotIndex = 1},
                   {.prefabName = "信箱", .slotIndex = -7, .level = 0}};
    SaveManager::Instance()->UpdatePendingData(BuildController::MODULE_ID, SavedRecord::Of(data));
    EnterBase();
    EXPECT_TRUE(WasLogged("找不到建筑预制体: 不存在的建筑"));
    EXPECT_TRUE(WasLogged("存档中的槽位 99 不存在，篝火 放到空槽位"));
    EXPECT_TRUE(WasLogged("存档中的槽位 -7 不存在，信箱 放到空槽位"));
    EXPECT_FALSE(WasLogged("存档中的槽位 1 不存在")) << "a taken slot exists";
    // Out of range, taken or negative: each takes the lowest free place in turn.
    EXPECT_EQ(SlotOf("篝火"), 0);
    // The portal holds 1 and the campfire took 0, so the next free place is 2. The unknown
    // building that named place 2 was skipped and does not hold it.
    EXPECT_EQ(SlotOf("工作台"), 2);
    EXPECT_EQ(SlotOf("信箱"), 3);
    EXPECT_EQ(Builds()->GetBuildLevel("篝火"), 3);
    EXPECT_EQ(Builds()->GetBuildLevel("信箱"), 1) << "a level below 1 is raised to 1";
    EXPECT_EQ(Builds()->activeBuilds().size(), 4u);
}

TEST_F(BuildControllerTest, ABuildingBeyondTheTwentySeventhPlaceHasNoCardAndSavesWithoutASlot)
{
    EnterBase();
    // Two starting buildings and 25 more fill 3 pages of 9 places.
    for (int more = 0; more < 25; ++more)
        Builds()->CreateBuild("篝火", -1, 1);
    EXPECT_EQ(Grid()->BuildingCount(), 27);
    const Ref<Build> extra = Builds()->CreateBuild("熔炉", -1, 1);
    // The building itself is still created; a full grid costs it just the card.
    ASSERT_TRUE(extra);
    EXPECT_TRUE(WasLogged("没有空槽位，无法创建卡牌"));
    EXPECT_FALSE(Grid()->GetCard(extra));
    LeaveBase();
    EXPECT_EQ(Saved(Pending()).back(), "熔炉@-1:1");
}

TEST_F(BuildControllerTest, RemovingTheWarehouseClearsTheSharedInventory)
{
    EnterBase();
    const Ref<Build> warehouse = Builds()->CreateBuild("仓库", -1, 1);
    // Both names must lead to one inventory object, since code outside the base reaches the
    // warehouse through the context.
    EXPECT_EQ(GameContent::Context().warehouseStorage, Builds()->GetWarehouseStorage());
    Builds()->RemoveBuild(warehouse);
    // Gives the removal a frame to finish before its effects are checked.
    Step();
    EXPECT_FALSE(GameContent::Context().warehouseStorage);
    EXPECT_FALSE(Builds()->HasBuild("仓库"));
    EXPECT_EQ(Grid()->BuildingCount(), 2);
}

TEST_F(BuildControllerTest, TheWarehouseOutlivesTheBaseAndItsLiveItemsComeHome)
{
    EnterBase();
    Builds()->CreateBuild("仓库", -1, 1);
    Builds()->GetWarehouseStorage()->AddItem(Item("木材", 20));
    LeaveBase();
    const std::shared_ptr<Inventory> kept = GameContent::Context().warehouseStorage;
    ASSERT_TRUE(kept) << "the merchant of an expedition still reaches it";
    // Changes the live inventory after the base has gone. The 5 expected below (20 - 15) shows
    // that entering uses this object and not the 20 present at leaving.
    kept->RemoveItem(PrefabManager::GetItemData("木材"), 15);
    kept->AddItem(Item("石头", 4));

    EnterBase();
    const std::shared_ptr<Inventory> home = Builds()->GetWarehouseStorage();
    EXPECT_EQ(home->CountItem(PrefabManager::GetItemData("木材")), 5);
    EXPECT_EQ(home->CountItem(PrefabManager::GetItemData("石头")), 4);
    EXPECT_EQ(home->maxSlots, 100);
    EXPECT_TRUE(home->isPlayerInventory);
}

TEST_F(BuildControllerTest, ASnapshotOutsideTheBaseSavesTheWarehouseAsTheMerchantLeftIt)
{
    EnterBase();
    Builds()->CreateBuild("仓库", -1, 1);
    Builds()->GetWarehouseStorage()->AddItem(Item("木材", 20));
    LeaveBase();
    // The base has already been left, so the snapshot itself must collect this change from the
    // shared inventory.
    GameContent::Context().warehouseStorage->RemoveItem(PrefabManager::GetItemData("木材"), 20);
    SaveManager::Instance()->SaveSnapshotAsync();
    Step();

    // A fresh launch holds nothing of the last run but the snapshot.
    Relaunch();
    EnterBase();
    EXPECT_EQ(Builds()->GetWarehouseStorage()->CountItem(PrefabManager::GetItemData("木材")), 0);
    EXPECT_EQ(SlotOf("仓库"), 0);
}

TEST_F(BuildControllerTest, TheFirstEnchantingBenchOfADeviceSlotsLegendaryEquipmentOnce)
{
    EnterBase();
    // The warehouse has to stand and be stocked before the bench, which prepares equipment at the
    // moment it is built.
    const std::shared_ptr<Inventory> store = Builds()->CreateBuild("仓库", -1, 1).As<Warehouse>()->storage();
    const Ref<ItemData> sword = PrefabManager::itemSOPrefabs().at("装备").begin()->second;
    const auto legendary = std::make_shared<ItemInstance>(sword, 1, false, BlueprintQuality::Legendary);
    const auto mythic = std::make_shared<ItemInstance>(sword, 1, false, BlueprintQuality::Mythic);
    // Emptied by hand, so that an enchantment found later must have come from the bench.
    legendary->enchantment.reset();
    mythic->enchantment.reset();
    store->AddItem(legendary);
    store->AddItem(mythic);
    const auto carried = std::make_shared<ItemInstance>(sword, 1, false, BlueprintQuality::Legendary);
    carried->enchantment.reset();
    ASSERT_TRUE(Hero::SceneHero());
    Hero::SceneHero()->backpack->AddItem(carried);

    Builds()->CreateBuild("附魔台", -1, 1);
    EXPECT_TRUE(legendary->enchantment);
    EXPECT_TRUE(carried->enchantment) << "the hero's backpack is prepared too";
    // Two: one Legendary in the warehouse and one in the backpack. The Mythic is not counted.
    EXPECT_TRUE(WasLogged("[EnchantBench] 已为 2 件传说装备初始化附魔槽，正在存档..."));
    EXPECT_FALSE(mythic->enchantment) << "only Legendary is prepared";
    EXPECT_EQ(CrossSavePrefs::GetInt(EnchantBench::ENCHANT_INITIALIZED_KEY), 1);

    // Emptied again to make a repeated preparation visible; the mark set above has to prevent it.
    legendary->enchantment.reset();
    Builds()->CreateBuild("附魔台", -1, 1);
    EXPECT_FALSE(legendary->enchantment) << "a second bench prepares nothing";
}

TEST_F(BuildControllerTest, ATappedBuildingClosesTheHeroScreenFirst)
{
    EnterBase();
    HeroInfoCanvas::Show();
    Step(30);
    ASSERT_TRUE(HeroInfoCanvas::Singleton() && HeroInfoCanvas::Singleton()->IsOpen());
    Builds()->GetBuild("传送门")->Interact(nullptr);
    // No frame passes after the tap, so the hero screen must count as closed before Interact
    // returns.
    EXPECT_FALSE(HeroInfoCanvas::Singleton()->IsOpen());
    EXPECT_TRUE(WasLogged("传送门 被交互"));
}

} // namespace
} // namespace ringpath::game
