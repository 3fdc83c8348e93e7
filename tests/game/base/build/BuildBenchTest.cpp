/*
 * Drives the bench's build screen against the fixture's small building table and checks which
 * buildings it lists, what a build costs and where the new card lands. Each test sets up the
 * backpack, warehouse or grid first and only then opens the screen, because the rows show the
 * state found at opening. The helpers read the rows back from the live scene nodes, so a test sees
 * the texts and buttons a player would. Clicks go straight to the row's handler, and the results
 * are read from the build controller, the inventories, the log and the pending save.
 */
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/base/BuildingAutoSaveSystem.h"
#include "game/base/BuildingCard.h"
#include "game/base/build/BuildScreensFixture.h"
#include "game/base/screens/build/BuildBenchCanvas.h"
#include "game/base/screens/build/BuildBenchPanel.h"
#include "game/base/screens/build/BuildBenchUnit.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/config/DataManager.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <array>

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class BuildBenchTest : public BuildScreensFixture {
protected:
    // Returns the loaded copy of the screen after half a second of frames, so the rows are bound
    // before a test reads them. Calling it again rebinds the list to the current buildings and
    // goods.
    Ref<BuildBenchCanvas> Open()
    {
        BuildBenchCanvas::OpenFor(TheHero());
        StepSeconds(0.5f);
        return BaseCanvas::Loaded<BuildBenchCanvas>();
    }

    /// The rows that the last show bound, in their order.
    static std::vector<Ref<BuildBenchUnit>> Rows(const BuildBenchCanvas& screen)
    {
        std::vector<Ref<BuildBenchUnit>> rows;
        // Children that carry no row component or are switched off are passed over, so a row left
        // inactive under the content root is not counted as listed.
        for (const Ref<Node>& child : screen.buildPanel->contentRoot->Children())
            if (const Ref<BuildBenchUnit> row = child->Get<BuildBenchUnit>(); row && child->IsActiveSelf())
                rows.push_back(row);
        return rows;
    }
    // Joins node name and status text as "name:status", which lets one ordered comparison cover
    // the choice of rows, their order and whether each can be paid.
    static std::vector<std::string> Listed(const BuildBenchCanvas& screen)
    {
        std::vector<std::string> names;
        for (const Ref<BuildBenchUnit>& row : Rows(screen))
            names.push_back(fmt::format("{}:{}", row->GetNode()->Name(), row->descText->GetText()));
        return names;
    }
    // Gives null when the building has no active row, for instance because it already stands or is
    // still locked.
    static Ref<BuildBenchUnit> Row(const BuildBenchCanvas& screen, std::string_view name)
    {
        for (const Ref<BuildBenchUnit>& row : Rows(screen))
            if (row->Entry().buildName == name)
                return row;
        return nullptr;
    }
};

TEST_F(BuildBenchTest, ListsEachUnlockedBuildingThatDoesNotStandOnceWithWhetherItCanBePaid)
{
    // One wood separates the three cases: the warehouse costs nothing, the mailbox costs exactly 1
    // wood, and the campfire wants 3 wood and 2 stone.
    Carry({{"木材", 1}});
    const Ref<BuildBenchCanvas> screen = Open();
    ASSERT_TRUE(screen && screen->IsOpen());
    // The bench stands, the workbench waits for its flint, the campfire's second level is no row of its own.
    EXPECT_THAT(Listed(*screen),
                ElementsAre("BuildUnit_仓库:<color=green>可建造</color>", "BuildUnit_信箱:<color=green>可建造</color>",
                            "BuildUnit_篝火:<color=red>资源不足</color>"));
    EXPECT_EQ(screen->levelText->GetText(), "等级1");

    const Ref<BuildBenchUnit> campfire = Row(*screen, "篝火");
    campfire->Toggle();
    EXPECT_TRUE(campfire->detailPanel->IsActiveSelf());
    // An opened row clears its short status, since the material list and the button text now tell
    // the same in detail.
    EXPECT_EQ(campfire->descText->GetText(), "");
    EXPECT_EQ(campfire->materialsText->GetText(), "木材: <color=#F54236>1</color>/3\n石头: <color=#F54236>0</color>/2");
    EXPECT_FALSE(campfire->buildButton->IsInteractable());
    EXPECT_EQ(campfire->buildButtonText->GetText(), "资源不足");
    EXPECT_EQ(campfire->buildButton->GetNode()->Name(), "BuildButton_篝火");
    // The handler is called past the disabled button, so this shows that the handler refuses an
    // unpaid build by itself.
    campfire->OnBuildClick();
    EXPECT_FALSE(Builds()->HasBuild("篝火"));
    EXPECT_EQ(Row(*screen, "仓库")->GetMaterialsText(), "无需材料");
}

TEST_F(BuildBenchTest, AnEmptyListSaysWhetherEverythingStandsOrMoreWaitsForAnUnlock)
{
    // The hint to open a row, the one that more comes with quests, the one that all stands.
    const auto hints = [](const BuildBenchCanvas& screen) {
        return std::array{screen.openHint->IsActiveSelf(), screen.lockedHint->IsActiveSelf(),
                          screen.allBuiltHint->IsActiveSelf()};
    };
    EXPECT_EQ(hints(*Open()), (std::array{true, false, false}));

    // Slot -1 leaves the choice of a free slot to the controller. With these three standing, only
    // the workbench is missing, and it waits for its flint, hence the locked hint.
    for (const char* name : {"仓库", "信箱", "篝火"})
        ASSERT_TRUE(Builds()->CreateBuild(name, -1, 1)) << name;
    Ref<BuildBenchCanvas> screen = Open();
    EXPECT_THAT(Listed(*screen), testing::IsEmpty());
    EXPECT_EQ(hints(*screen), (std::array{false, true, false}));

    // The unlocks' service, absent so far, now holds every building as unlocked.
    BuildUnlockSystem::AutoCreate();
    ASSERT_TRUE(BuildUnlockSystem::Instance());
    // The table has one row per level, so a name can come up several times: "仓库_3" parses to 仓库
    // again. The HasBuild check keeps a second copy from being placed.
    for (const auto& [id, row] : DataManager::BuildFormulaConfigData()) {
        const auto [name, level] = BuildBenchCanvas::ParseBuildId(row->ID);
        BuildUnlockSystem::Instance()->UnlockBuild(name);
        if (!Builds()->HasBuild(name))
            ASSERT_TRUE(Builds()->CreateBuild(name, -1, 1)) << name;
    }
    screen = Open();
    EXPECT_THAT(Listed(*screen), testing::IsEmpty());
    EXPECT_EQ(hints(*screen), (std::array{false, false, true}));
}

TEST_F(BuildBenchTest, BuildingPaysBackpackFirstThenTheWarehouseAndTheSnapshotHoldsThePayment)
{
    BuildingAutoSaveSystem::Initialize();
    LeaveBase();
    EnterBase();
    // Backpack and warehouse together hold 7 wood and 2 stone against a cost of 3 and 2. The
    // backpack gives its 2 wood first, the warehouse adds 1 and keeps 4, and both stones come from
    // the warehouse.
    BuildWarehouse({{"木材", 5}, {"石头", 2}});
    Carry({{"木材", 2}});
    Step(3);
    const Ref<BuildBenchCanvas> screen = Open();
    const Ref<BuildBenchUnit> campfire = Row(*screen, "篝火");
    ASSERT_TRUE(campfire);
    campfire->Toggle();
    EXPECT_EQ(campfire->materialsText->GetText(), "木材: <color=#8CC24A>7</color>/3\n石头: <color=#8CC24A>2</color>/2");
    campfire->OnBuildClick();
    EXPECT_EQ(Builds()->GetBuildLevel("篝火"), 1);
    EXPECT_EQ(Count(Backpack(), "木材"), 0);
    EXPECT_EQ(Count(Storage(), "木材"), 4);
    EXPECT_EQ(Count(Storage(), "石头"), 0);
    EXPECT_TRUE(WasLogged("成功建造 篝火，消耗 3木材+2石头。"));
    StepSeconds(3);
    EXPECT_FALSE(screen->IsOpen());

    // What a reload would find: the building and the warehouse after the payment.
    const BuildControllerSaveData saved = Pending();
    EXPECT_THAT(Saved(saved), testing::Contains(testing::StartsWith("篝火@")));
    for (const BuildData& entry : saved.builds)
        if (entry.warehouseStorage) {
            // Wood may lie in several stacks, so the quantities are summed; entries without a
            // storage are not warehouses and are skipped.
            int wood = 0;
            for (const std::shared_ptr<ItemInstance>& item : entry.warehouseStorage->items)
                wood += item->SavedName() == "木材" ? item->quantity : 0;
            EXPECT_EQ(wood, 4) << "the saved warehouse has paid its share";
        }
}

TEST_F(BuildBenchTest, TheMailboxBringsALetterAndAFullGridRefusesEveryBuilding)
{
    Carry({{"木材", 3}});
    Row(*Open(), "信箱")->OnBuildClick();
    EXPECT_TRUE(Builds()->HasBuild("信箱"));
    EXPECT_TRUE(ShowedMessage("收到一封新信件！"));

    // CreateBuild takes no payment and accepts a name that already stands, so campfires can fill
    // the grid while the backpack keeps the 2 wood left after the mailbox.
    while (Grid()->HasEmptySlot())
        Builds()->CreateBuild("篝火", -1, 1);
    const Ref<BuildBenchCanvas> screen = Open();
    // The warehouse needs no materials, so the full grid is the one thing that can stop this
    // build.
    Row(*screen, "仓库")->OnBuildClick();
    EXPECT_TRUE(WasLogged("没有空槽位，无法建造新建筑。"));
    EXPECT_FALSE(Builds()->HasBuild("仓库"));
    EXPECT_EQ(Count(Backpack(), "木材"), 2) << "nothing is taken";
    EXPECT_TRUE(screen->IsOpen());
}

TEST_F(BuildBenchTest, ABuildOnALaterPageTurnsTheGridThereAndPopsTheCardIn)
{
    // Fills just the gaps on the first page. Global slots count from 0 across the pages, so the
    // next free one is SlotsPerPage(), the first slot of page 1.
    for (int slot = 0; slot < Grid()->SlotsPerPage(); ++slot)
        if (!Grid()->GetCardAtGlobalSlot(slot))
            Builds()->CreateBuild("篝火", slot, 1);
    EXPECT_EQ(Grid()->CurrentPage(), 0);
    Row(*Open(), "仓库")->OnBuildClick();
    EXPECT_EQ(Grid()->CurrentPage(), 1);
    EXPECT_EQ(SlotOf("仓库"), Grid()->SlotsPerPage());
    const Ref<BuildingCard> card = CardOf("仓库");
    // The scale is read before any further frame runs, while the card is still at the start of its
    // pop-in; a second later it serves as the full size to compare with.
    const float start = card->GetNode()->LocalScale().x;
    StepSeconds(1);
    EXPECT_LT(start, 0.5f * card->GetNode()->LocalScale().x) << "the pop-in starts small";
}

TEST_F(BuildBenchTest, TheTenthBuildingsLessonLeavesTheGridOnItsPageForThePlayerToTurn)
{
    // The tutorial service has to exist before the build, as its lesson is what keeps the grid on
    // page 0; without it the same build turns to page 1.
    TutorialSystem::AutoCreate();
    Step();
    for (int slot = 0; slot < Grid()->SlotsPerPage(); ++slot)
        if (!Grid()->GetCardAtGlobalSlot(slot))
            Builds()->CreateBuild("篝火", slot, 1);
    Row(*Open(), "仓库")->OnBuildClick();
    EXPECT_EQ(TutorialSystem::Instance()->CurrentTutorialId(), TutorialSystem::Buildings);
    EXPECT_EQ(Grid()->CurrentPage(), 0) << "the lesson's page button shows the new card";
    EXPECT_EQ(SlotOf("仓库"), Grid()->SlotsPerPage());
}

} // namespace
} // namespace ringpath::game
