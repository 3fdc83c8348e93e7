/*
 * Checks the entry to a sub-map and its dialog: what the button shows, what entering costs, and
 * how the walk goes on afterwards. Entry places a block with a sub-map config, Open runs the
 * hero's entry until the dialog is up, and the tests then press its buttons and step so that the
 * block's logic can end. The ticket is a FixPick whose durability pays for entering, taken from
 * the backpack before the hero's hand.
 */
#include "game/exploration/blocks/SubMapEntry.h"

#include "BlockFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/config/MapConfig.h"
#include "game/exploration/blocks/screens/SubMapEntryCanvas.h"
#include "game/exploration/map/GameProgress.h"
#include "game/items/HeroInventory.h"
#include "game/items/screens/InventoryCanvas.h"

namespace ringpath::game {
namespace {

class SubMapEntryTest : public BlockFixture {
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        // Asks for three picks as its ticket, while FixGlade lists none and is free to enter.
        AddContent("ScriptableObjects/MapConfig/FixCave.yaml",
                   "{asset: MapConfig, mapName: FixCave, maxDepth: 3,"
                   " startTickets: [{item: ScriptableObjects/ItemSO/装备/FixPick, amount: 3}]}");
        AddContent("ScriptableObjects/MapConfig/FixGlade.yaml", "{asset: MapConfig, mapName: FixGlade, maxDepth: 2}");
        // The underscore parts the chapter from the place, and the dialog shows the place.
        AddContent("ScriptableObjects/MapConfig/FixWood_FixHollow.yaml",
                   "{asset: MapConfig, mapName: FixWood_FixHollow, maxDepth: 2}");
    }

    Ref<SubMapEntry> Entry(std::string_view map)
    {
        PreviewTileInfo info;
        info.subMapConfig = Resources::Load<MapConfig>(fmt::format("ScriptableObjects/MapConfig/{}", map));
        return Place<SubMapEntry>("SubMapEntry", info);
    }

    static Ref<SubMapEntryCanvas> Dialog() { return BaseCanvas::Loaded<SubMapEntryCanvas>(); }

    /// The dialog of the entry, shown as the hero steps on it.
    Task Open(Ref<SubMapEntry> entry)
    {
        Task entering = Enter(entry);
        // This is EXPECT and not ASSERT because a fatal assertion needs a function that returns
        // void, and this one returns the task.
        EXPECT_TRUE(Dialog() && Dialog()->IsOpen());
        return entering;
    }

    std::shared_ptr<ItemInstance> Pick(float durability)
    {
        auto pick = Make("FixPick");
        pick->currentDurability = durability;
        return pick;
    }
};

TEST_F(SubMapEntryTest, TheButtonSaysWhatEnteringCostsAndRefusesWithoutAUsableTicket)
{
    struct Case {
        const char* map;
        float ticket;
        bool tutorial;
        const char* text;
        bool canEnter;
    };
    // The price is 10 durability: a pick with exactly 10 is enough and one with 9.5 is not. A
    // ticket of 0 means that no pick is carried. Tutorial mode refuses even with a pick that would
    // do.
    for (const Case& c : {Case{"FixGlade", 0, false, "前往冒险", true},
                          {"FixCave", 10, false, "消耗FixPick耐久进入", true},
                          {"FixCave", 9.5f, false, "需要FixPick", false},
                          {"FixCave", 0, false, "需要FixPick", false},
                          {"FixCave", 10, true, "暂不可进入", false}}) {
        // The hero is the same for all cases, so a pick from the case before could pay for this
        // one.
        hero->backpack->items.clear();
        if (c.ticket > 0)
            hero->backpack->items.push_back(Pick(c.ticket));
        const Ref<SubMapEntry> entry = Entry(c.map);
        const Task shown = Open(entry);
        if (c.tutorial) {
            // The open dialog is shown anew with tutorial data. Its OnClose has to end the entry's
            // logic, since the check after closing counts on that.
            SubMapEntryCanvasData data{.mapName = "FixCave",
                                       .maxDepth = 3,
                                       .OnClose = Action::Unowned([entry] { entry->SetLogicRunning(false); }),
                                       .tickets = entry->subMapConfig()->startTickets,
                                       .isTutorialMode = true};
            Dialog()->Show(std::move(data));
        }
        EXPECT_EQ(Dialog()->enterButtonText->GetText(), c.text) << c.map << " " << c.ticket;
        EXPECT_EQ(Dialog()->enterButton->IsInteractable(), c.canEnter) << c.map << " " << c.ticket;
        EXPECT_EQ(Dialog()->mapNameText->GetText(), c.map);
        Dialog()->关闭按钮OnClick();
        Step();
        EXPECT_FALSE(entry->IsLogicRunning()) << "closing lets the walk go on";
    }
}

TEST_F(SubMapEntryTest, TheDialogNamesASubMapByItsPlaceWithoutItsChapter)
{
    const Ref<SubMapEntry> entry = Entry("FixWood_FixHollow");
    const Task shown = Open(entry);
    EXPECT_EQ(Dialog()->mapNameText->GetText(), "FixHollow");
    Dialog()->关闭按钮OnClick();
    Step();

    struct Case {
        const char* mapName;
        const char* place;
    };
    // The name is cut at the first underscore, so A_B_C gives B_C. Without an underscore, or with
    // nothing behind it, the whole name is kept.
    for (const Case& c : {Case{"云杉原野_浆果园", "浆果园"},
                          {"石溪村外围_废弃的铜矿洞", "废弃的铜矿洞"},
                          {"FixGlade", "FixGlade"},
                          {"A_B_C", "B_C"},
                          {"A_", "A_"}})
        EXPECT_EQ(MapConfig::PlaceName(c.mapName), c.place) << c.mapName;
}

TEST_F(SubMapEntryTest, EnteringWearsOneBackpackTicketBeforeAHeldOneAndDropsItWhenSpent)
{
    // The test holds its own pointer to the pick, so the durability can still be read once the
    // backpack has dropped it.
    const auto carried = Pick(10);
    hero->backpack->items.push_back(carried);
    const auto held = Pick(25);
    ASSERT_TRUE(hero->equipment->EquipItem(HeroSlotType::RightHand, held));

    const Ref<SubMapEntry> entry = Entry("FixCave");
    const Task first = Open(entry);
    EXPECT_EQ(Dialog()->depthText->GetText(), "共 3 层");
    Dialog()->进入按钮OnClick();
    Step();
    EXPECT_FALSE(entry->IsLogicRunning());
    EXPECT_FALSE(Dialog()->IsOpen());
    EXPECT_EQ(carried->currentDurability, 0) << "one ticket pays 10, whatever the amount asked";
    EXPECT_EQ(Count(*hero->backpack, "FixPick"), 0);
    EXPECT_TRUE(WasLogged("[SubMapEntry] FixPick 耐久度耗尽，已移除"));
    EXPECT_EQ(held->currentDurability, 25);

    // The backpack has no pick left, so the held one pays: 25 - 10 = 15, and it stays in the hand.
    const Task second = Open(entry);
    Dialog()->进入按钮OnClick();
    Step();
    EXPECT_EQ(held->currentDurability, 15);
    EXPECT_EQ(hero->equipment->GetEquippedItem(HeroSlotType::RightHand), held);

    // Set to exactly the price, so this entry spends the pick and empties the hand.
    held->currentDurability = 10;
    const Task third = Open(entry);
    Dialog()->进入按钮OnClick();
    Step();
    EXPECT_EQ(hero->equipment->GetEquippedItem(HeroSlotType::RightHand), nullptr);
    EXPECT_TRUE(WasLogged("[SubMapEntry] FixPick 耐久度耗尽，已卸下"));
}

TEST_F(SubMapEntryTest, ClosingCostsNothingAndAnEntryWithoutASubMapIsDoneAtOnce)
{
    const auto carried = Pick(30);
    hero->backpack->items.push_back(carried);
    const Ref<SubMapEntry> entry = Entry("FixCave");
    const Task shown = Open(entry);
    // Closes through the canvas instead of the button, and must end the logic all the same.
    Dialog()->Close(false);
    Step();
    EXPECT_FALSE(entry->IsLogicRunning());
    EXPECT_EQ(carried->currentDurability, 30);

    const Ref<SubMapEntry> nowhere = Place<SubMapEntry>("SubMapEntry");
    // Without a config there is no dialog to wait for, so HeroEnter is called directly and the
    // logic ends within the call.
    const Task entering = nowhere->HeroEnter(hero);
    ExpectError("[SubMapEntry] 子地图配置为空！");
    EXPECT_FALSE(nowhere->IsLogicRunning());
}

TEST_F(SubMapEntryTest, TheDialogSitsOverTheWalkAndLeavesTheInventoryShown)
{
    GameProgress::ShowHeroInventory(hero, true);
    Step();
    const Ref<InventoryCanvas> inventory = InventoryCanvas::ActiveCanvas();
    ASSERT_TRUE(inventory);
    // FixGlade costs nothing, so the enter button works without a pick.
    const Ref<SubMapEntry> entry = Entry("FixGlade");
    for (const bool enter : {false, true}) {
        const Task shown = Open(entry);
        EXPECT_TRUE(inventory->IsOpen() && inventory->GetNode()->IsActive()) << "entering " << enter;
        if (enter)
            Dialog()->进入按钮OnClick();
        else
            Dialog()->关闭按钮OnClick();
        // Half a second gives the dialog time to close, after which its node must be inactive.
        StepSeconds(0.5f);
        EXPECT_FALSE(Dialog()->GetNode()->IsActive());
        EXPECT_TRUE(inventory->IsOpen() && inventory->GetNode()->IsActive()) << "entering " << enter;
    }
}

} // namespace
} // namespace ringpath::game
