/*
 * Checks which building, craft and weapon rows open as buildings rise and items arrive, using a
 * small set of rows written in `SetUp`. Raising a building or obtaining an item makes the unlock
 * system show messages, which the fixture gathers in `toasts`; queries such as `IsBuildUnlocked`
 * then tell the present state. The two can differ, since a building may be announced while one of
 * its conditions is still unmet. The last test captures that state as a save record and applies
 * another over it.
 */
#include "game/base/unlock/BuildUnlockSystem.h"

#include "engine/core/Text.h"
#include "game/base/BaseFixture.h"
#include "game/base/Warehouse.h"
#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "game/items/Inventory.h"
#include "game/items/ItemController.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class BuildUnlockSystemTest : public BaseFixture {
protected:
    void SetUp() override
    {
        BaseFixture::SetUp();
        // The third field of a building row holds its conditions. The rows cover no condition, a
        // building at a given level, and a building together with an item, which is the mix that
        // separates announcing from unlocking.
        AddContent("configData/BuildFormulaConfig.txt", "篝火&篝火&&3木材&\n"
                                                        "篝火_2&篝火&建筑:建筑台_2&6木材&\n"
                                                        "熔炉&熔炉&建筑:篝火+材料:燧石&4石头&\n"
                                                        "熔炉_2&熔炉&建筑:篝火_2&4石头&\n"
                                                        "工作台&工作台&建筑:篝火_3&4木材&\n"
                                                        "仓库&仓库&&1木材&\n"
                                                        "仓库_2&仓库&建筑:篝火_2+材料:燧石&2木材&\n");
        AddContent("configData/CraftFormulaConfig.txt", "熟鹿肉&熟鹿肉&篝火&材料:鹿肉&1&1鹿肉\n"
                                                        "木棍&木棍&工作台&建筑:篝火_2&1&1木材\n"
                                                        "肉干&肉干&篝火&&1&1鹿肉\n");
        AddContent("configData/WeaponFormulaConfig.txt", "石斧&石斧&装备台&材料:燧石+建筑:篝火&1&2木材&&&&&\n");
        // Loading follows the three `AddContent` calls so that the tables are read with these rows
        // in them.
        DataManager::Init();
        BuildUnlockSystem::AutoCreate();
        // Messages are picked out of the log by their prefix, which is cut off: `[PopMsgPanel]
        // ShowMsg: 解锁配方: 石斧` is kept as `解锁配方: 石斧`. Listening starts before the base is entered,
        // so messages from entering it would be kept too.
        Log::OnLine().Add(Callback<void(const LogLine&)>::Unowned([this](const LogLine& line) {
            constexpr std::string_view shown = "[PopMsgPanel] ShowMsg: ";
            if (line.text.starts_with(shown))
                toasts.emplace_back(line.text.substr(shown.size()));
        }));
        EnterBase();
    }

    static BuildUnlockSystem& Unlocks() { return *BuildUnlockSystem::Instance(); }
    static Inventory& Backpack() { return *Hero::SceneHero()->backpack; }

    static std::shared_ptr<ItemInstance> Item(std::string_view name, int quantity = 1)
    {
        return std::make_shared<ItemInstance>(PrefabManager::GetItemData(name), quantity);
    }

    static bool Met(std::string_view raw)
    {
        return BuildUnlockSystem::AreConditionsMet(UnlockConditionExtensions::ParseConditions(raw));
    }

    std::vector<std::string> toasts;
};

TEST_F(BuildUnlockSystemTest, ConditionsLookAtTheHeroTheWarehouseAndTheBase)
{
    ASSERT_TRUE(Hero::SceneHero());
    Backpack().AddItem(Item("鹿肉"));
    Builds()->CreateBuild("篝火", -1, 1);
    const Ref<Warehouse> warehouse = Builds()->CreateBuild("仓库", -1, 1).As<Warehouse>();
    warehouse->storage()->AddItem(Item("燧石"));

    struct Case {
        const char* raw;
        bool met;
    };
    // The meat lies in the backpack and the flint in the warehouse, and either place counts. A
    // material without a name and the unknown type `天气` hold nothing back, while level 0 is met by
    // a furnace that was not built. Conditions joined by `+` must all be met, so the campfire does
    // not make up for the missing stone.
    const Case inBase[] = {
        {"", true},
        {"材料:鹿肉", true},
        {"材料:燧石", true},
        {"材料:石头", false},
        {"材料:", true},
        {"建筑:篝火", true},
        {"建筑:篝火_2", false},
        {"建筑:熔炉_0", true},
        {"建筑:熔炉", false},
        {"天气:晴+材料:鹿肉", true},
        {"图纸:石斧图纸", false},
        {"完成任务:q1", false},
        {"材料:石头+建筑:篝火", false},
    };
    for (const auto [raw, met] : inBase)
        EXPECT_EQ(Met(raw), met) << raw;

    // Outside the base item and building conditions fail, even the one for level 0 and the one for
    // meat the hero was given; the unknown type still passes.
    LeaveBase();
    for (const auto [raw, met] : {Case{"材料:鹿肉", false}, {"建筑:熔炉_0", false}, {"天气:晴", true}})
        EXPECT_EQ(Met(raw), met) << "away: " << raw;
}

TEST_F(BuildUnlockSystemTest, RaisingABuildingAnnouncesWhatWaitsForItOnce)
{
    // Level 3 also meets conditions that ask for level 1 or 2, so one call announces all of these.
    // The furnace and the warehouse's upgrade are announced without the flint they need, whereas
    // the axe, which needs it too, stays silent.
    Builds()->CreateBuild("篝火", -1, 3);
    EXPECT_THAT(toasts, ElementsAre("解锁建筑: 熔炉（条件未满足）", "解锁升级: 熔炉", "解锁建筑: 工作台", "仓库 可升级",
                                    "解锁配方: 木棍"));
    EXPECT_TRUE(WasLogged("[BuildUnlockSystem] 检查建筑升级解锁: 篝火 -> Lv.3"));
    EXPECT_TRUE(WasLogged("[BuildUnlockSystem] 解锁 熔炉: 条件全满足=False"));
    EXPECT_TRUE(WasLogged("[BuildUnlockSystem] 解锁 工作台: 条件全满足=True"));

    toasts.clear();
    // The campfire goes from level 3 to 4, which meets the same conditions again, yet nothing is
    // repeated. The flint then completes both the axe and the furnace, and just the axe is new.
    Builds()->UpgradeBuild("篝火");
    Backpack().AddItem(Item("燧石"));
    Unlocks().CheckUnlockByItem(PrefabManager::GetItemData("燧石").Get());
    EXPECT_THAT(toasts, ElementsAre("解锁配方: 石斧")) << "the furnace was announced already, though unmet then";
    EXPECT_TRUE(Unlocks().IsBuildUnlocked("熔炉")) << "the screens weigh the live conditions";
}

TEST_F(BuildUnlockSystemTest, AnAnnouncedRecipeStaysOpenWhileABuildingRowFollowsItsConditions)
{
    Builds()->CreateBuild("篝火", -1, 1);
    EXPECT_FALSE(Unlocks().IsCraftUnlocked("熟鹿肉"));
    EXPECT_TRUE(Unlocks().IsCraftUnlocked("肉干")) << "no conditions";
    EXPECT_FALSE(Unlocks().IsCraftUnlocked("烤鱼")) << "no row";

    // The item reaches the backpack through the scene's record of first acquisitions.
    const Ref<ItemController> items = Spawn("{}")->Add<ItemController>();
    const std::shared_ptr<ItemInstance> meat = Item("鹿肉"), flint = Item("燧石");
    for (const auto& item : {meat, flint}) {
        Backpack().AddItem(item);
        items->TryRecordObtain(GameContent::Context(), nullptr, Hero::SceneHero()->backpack, item, 1);
    }
    EXPECT_THAT(toasts, ElementsAre("解锁建筑: 熔炉（条件未满足）", "解锁配方: 熟鹿肉", "解锁配方: 石斧"))
        << "the campfire announced the furnace, so the flint does not";
    EXPECT_TRUE(Unlocks().IsBuildUnlocked("熔炉"));

    // With both items gone, the recipes stay open because they were announced, but the furnace
    // closes again: its announcement did not record it as open for good.
    Backpack().RemoveItemInstance(meat, 1);
    Backpack().RemoveItemInstance(flint, 1);
    EXPECT_TRUE(Unlocks().IsCraftUnlocked("熟鹿肉"));
    EXPECT_TRUE(Unlocks().IsWeaponUnlocked("石斧"));
    EXPECT_FALSE(Unlocks().IsBuildUnlocked("熔炉"));
    // An explicit unlock overrides the conditions, as the flint is still missing here.
    Unlocks().UnlockBuild("熔炉");
    EXPECT_TRUE(Unlocks().IsBuildUnlocked("熔炉"));
}

TEST_F(BuildUnlockSystemTest, AnUpgradeIsVisibleByItsBuildingConditionsAlone)
{
    struct Case {
        const char* id;
        bool visible;
    };
    Builds()->CreateBuild("篝火", -1, 1);
    // The campfire is at level 1 and `仓库_2` asks for level 2, so it is hidden. A row without
    // conditions is visible; an empty id or one without a row is not.
    for (const auto [id, visible] : {Case{"仓库_2", false}, {"篝火", true}, {"", false}, {"木屋_2", false}})
        EXPECT_EQ(Unlocks().IsBuildUpgradeVisible(id), visible) << id;
    Builds()->UpgradeBuild("篝火");
    EXPECT_TRUE(Unlocks().IsBuildUpgradeVisible("仓库_2")) << "whatever the materials";
    // The flint is still missing, so the row can be seen but not yet used.
    EXPECT_FALSE(Unlocks().IsBuildUnlocked("仓库_2"));
}

TEST_F(BuildUnlockSystemTest, ASaveHoldsTheFourSetsAndApplyingStartsFromNothing)
{
    Builds()->CreateBuild("篝火", -1, 2);
    // An explicit unlock goes into two sets, the unlocked buildings and the special ones. The
    // furnace rows are in the first set alone, and `工作台` is in neither because it waits for level
    // 3.
    Unlocks().UnlockBuild("仓库_2");
    const SavedRecord saved = Unlocks().CaptureData();
    const BuildUnlockSaveData& data = saved.As<BuildUnlockSaveData>();
    EXPECT_THAT(data.unlockedBuilds, UnorderedElementsAre("熔炉", "熔炉_2", "仓库_2"));
    EXPECT_THAT(data.unlockedCrafts, ElementsAre("木棍"));
    EXPECT_THAT(data.unlockedResources, IsEmpty());
    EXPECT_THAT(data.specialUnlockedBuilds, ElementsAre("仓库_2"));

    // The record names one weapon and leaves the other sets empty. Applying it replaces the state
    // instead of adding to it, so the explicit unlock made above is lost.
    Unlocks().ApplyData(SavedRecord::Of(BuildUnlockSaveData{.unlockedResources = {"石斧"}}));
    EXPECT_TRUE(Unlocks().IsWeaponUnlocked("石斧"));
    EXPECT_FALSE(Unlocks().IsBuildUnlocked("仓库_2"));
    const SavedRecord again = Unlocks().CaptureData();
    const BuildUnlockSaveData& after = again.As<BuildUnlockSaveData>();
    EXPECT_THAT(after.unlockedBuilds, IsEmpty());
    EXPECT_THAT(after.unlockedCrafts, IsEmpty());
}

} // namespace
} // namespace ringpath::game
