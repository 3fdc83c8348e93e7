/*
 * Checks raising a building's level through the upgrade popup, opened directly or from the bench
 * and warehouse screens, and that saving at the bed adds one snapshot. A popup is bound to a
 * building by name, shows the next level with its cost, and on success takes the materials, raises
 * the level and calls back whoever opened it. Frames are stepped after each opening or click, so
 * that screens have opened, closed or refreshed before they are read.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/base/build/BuildScreensFixture.h"
#include "game/base/screens/build/BedBenchCanvas.h"
#include "game/base/screens/build/BuildBenchCanvas.h"
#include "game/base/screens/build/BuildUpgradeCanvas.h"
#include "game/base/screens/build/BuildUpgradeUnit.h"
#include "game/base/screens/build/WarehouseCanvas.h"
#include "game/items/screens/MaterialSlotUI.h"

namespace ringpath::game {
namespace {

class BuildUpgradeTest : public BuildScreensFixture {
protected:
    // Opens the popup with a callback that counts in refreshes, which stands in for the opening
    // screen. The callback captures the test itself, so it must not be called after the test has
    // ended.
    Ref<BuildUpgradeCanvas> Upgrade(std::string_view buildName)
    {
        BuildUpgradeCanvas::OpenFor(TheHero(), std::string(buildName), Action::Unowned([this] { ++refreshes; }));
        StepSeconds(0.5f);
        return BaseCanvas::Loaded<BuildUpgradeCanvas>();
    }
    // Dereferences the loaded popup, so the popup must have been opened at least once before.
    static BuildUpgradeUnit& Unit() { return *BaseCanvas::Loaded<BuildUpgradeCanvas>()->upgradeUnit; }

    /// Whether the control wiggles within one wiggle and the rest after it.
    bool Shakes(Ref<Button> button)
    {
        // Keeps the largest tilt to either side over 150 frames, because a single frame may fall
        // into the rest between two wiggles; more than 1 counts as shaking.
        float most = 0;
        for (int frame = 0; frame < 150; ++frame) {
            Step();
            most = std::max(most, std::abs(button->GetNode()->LocalEuler().z));
        }
        return most > 1;
    }

    int refreshes = 0;
};

TEST_F(BuildUpgradeTest, AnUpgradePaidFromBothStoresRaisesTheLevelAndRefreshesTheOpener)
{
    BuildWarehouse({{"木材", 1}});
    Carry({{"木材", 1}});
    const Ref<BuildUpgradeCanvas> popup = Upgrade("建筑台");
    ASSERT_TRUE(popup && popup->IsOpen());
    EXPECT_EQ(Unit().nameLabel->GetText(), "建筑台");
    EXPECT_EQ(Unit().levelLabel->GetText(), "等级1 => 等级2");
    EXPECT_EQ(Unit().buttonText->GetText(), "升级");
    EXPECT_TRUE(Unit().upgradeButton->IsInteractable());
    // The slot of the first material is the child at index 1 of the root, so this lookup depends
    // on the order of the children there.
    const Ref<MaterialSlotUI> wood = Unit().materialsRoot->Children()[1]->Get<MaterialSlotUI>();
    EXPECT_EQ(wood->countText->GetText(), "2/2") << "backpack and warehouse together";

    Unit().upgradeButton->Click();
    EXPECT_EQ(Builds()->GetBuildLevel("建筑台"), 2);
    EXPECT_EQ(Count(Backpack(), "木材"), 0);
    EXPECT_EQ(Count(Storage(), "木材"), 0);
    EXPECT_TRUE(ShowedMessage("建筑台 升级到 Lv.2"));
    EXPECT_EQ(refreshes, 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(popup->IsOpen());

    // The table knows no level above 2 for this building, so the second request ends in a message
    // and the popup stays closed.
    Upgrade("建筑台");
    EXPECT_TRUE(ShowedMessage("建筑台 已达最高等级"));
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(BuildUpgradeTest, UnmetConditionsAndShortMaterialsAreRefusedWithAMessageAndCostNothing)
{
    Builds()->CreateBuild("篝火", -1, 1);
    Builds()->CreateBuild("工作台", -1, 1);
    // Three wood is short for both: the campfire's next level costs 4 and the workbench's 5. The
    // campfire still reads 未解锁, so an unmet condition is reported ahead of missing materials.
    Carry({{"木材", 3}});

    Upgrade("篝火");
    EXPECT_EQ(Unit().buttonText->GetText(), "未解锁");
    EXPECT_FALSE(Unit().upgradeButton->IsInteractable());
    // Goes past the disabled button to prove that the popup's own handler refuses too and names
    // the reason.
    BaseCanvas::Loaded<BuildUpgradeCanvas>()->OnUpgradeClick(Unit().BoundEntry());
    EXPECT_TRUE(ShowedMessage("升级条件未满足"));

    Upgrade("工作台");
    EXPECT_EQ(Unit().buttonText->GetText(), "资源不足");
    BaseCanvas::Loaded<BuildUpgradeCanvas>()->OnUpgradeClick(Unit().BoundEntry());
    EXPECT_TRUE(ShowedMessage("资源不足: 5木材"));
    EXPECT_EQ(Builds()->GetBuildLevel("篝火"), 1);
    EXPECT_EQ(Builds()->GetBuildLevel("工作台"), 1);
    EXPECT_EQ(Count(Backpack(), "木材"), 3);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(BuildUpgradeTest, ABenchHidesItsControlAtTheTopAndShakesItOnlyWhileTheCostIsThere)
{
    BuildBenchCanvas::OpenFor(TheHero());
    StepSeconds(0.5f);
    const Ref<BuildBenchCanvas> bench = BaseCanvas::Loaded<BuildBenchCanvas>();
    const Ref<Button> control = bench->upgradeButton;
    EXPECT_TRUE(control->GetNode()->IsActiveSelf());
    EXPECT_FALSE(Shakes(control)) << "two wood are not there";

    Carry({{"木材", 2}});
    // The wood arrived while the screen was already open, so the control is told to check the cost
    // again before its shaking is measured.
    bench->UpdateUpgradeButton();
    EXPECT_TRUE(Shakes(control));

    control->Click();
    StepSeconds(0.5f);
    Unit().upgradeButton->Click();
    StepSeconds(0.5f);
    EXPECT_EQ(bench->levelText->GetText(), "等级2") << "the bench lists itself again";
    EXPECT_FALSE(control->GetNode()->IsActiveSelf()) << "level 2 is the top";
}

TEST_F(BuildUpgradeTest, TheWarehouseGrowsAtOnceAndKeepsItsControlAtTheTop)
{
    // Eleven stones pay for exactly both upgrades, 2 for level 2 and 9 for level 3, so nothing is
    // left over at the top.
    BuildWarehouse({{"石头", 11}});
    WarehouseCanvas::OpenFor(Builds()->GetBuild("仓库").As<Warehouse>());
    StepSeconds(0.5f);
    const Ref<WarehouseCanvas> screen = BaseCanvas::Loaded<WarehouseCanvas>();
    ASSERT_TRUE(screen && screen->IsOpen());
    EXPECT_TRUE(screen->IsWarehouseMode());
    EXPECT_TRUE(Shakes(screen->upgradeButton));

    for (int level : {2, 3}) {
        screen->OnUpgradeClick();
        StepSeconds(0.5f);
        Unit().upgradeButton->Click();
        StepSeconds(0.5f);
        // Capacity follows the level at 100 slots each, giving 200 and then 300 on the storage
        // already in use.
        EXPECT_EQ(Storage().maxSlots, level * 100) << "no reload is needed";
    }
    // Unlike the bench, the warehouse leaves its control visible at the top level; it merely stops
    // shaking.
    EXPECT_TRUE(screen->upgradeButton->GetNode()->IsActiveSelf());
    EXPECT_FALSE(Shakes(screen->upgradeButton));
    EXPECT_EQ(screen->levelText->GetText(), "升级");

    screen->Close(false);
    EXPECT_TRUE(WasLogged("仓库界面已关闭"));
    EXPECT_NE(InventoryCanvas::ActiveCanvas(), screen);
}

TEST_F(BuildUpgradeTest, TheBedWritesOneSnapshotIntoTheCurrentSlot)
{
    const int slot = SaveManager::Instance()->CurrentSlotIndex();
    // The count is taken before the save, so the test asks for growth by one and does not depend
    // on how many snapshots the slot already held.
    const auto before = SaveManager::Instance()->GetSnapshots(slot).size();
    BedBenchCanvas::OpenBed();
    StepSeconds(0.5f);
    BaseCanvas::Loaded<BedBenchCanvas>()->Save();
    StepSeconds(1);
    EXPECT_EQ(SaveManager::Instance()->GetSnapshots(slot).size(), before + 1);
}

} // namespace
} // namespace ringpath::game
