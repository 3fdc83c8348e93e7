/*
 * Checks the crafting screens of the campfire, the furnace and the workbench over a small set of
 * recipes made for the test. A typical test fills the hero's backpack, taps a building to open its
 * screen, chooses an entry and then crafts, adds fuel, claims or cancels. Results are read from
 * the panel's texts, from the station's queue and from the item counts. The queue belongs to the
 * crafting manager and is reached by station, so a test can also add fuel or advance it behind the
 * screen's back. Two tests without the base check the item description numbers and the recipe's
 * bench gate.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/base/BaseFixture.h"
#include "game/base/BuildKinds.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/screens/bench/BenchUnit.h"
#include "game/base/screens/bench/CampfireCanvas.h"
#include "game/base/screens/bench/CraftBenchCanvas.h"
#include "game/base/screens/bench/CraftMaterialSlot.h"
#include "game/base/screens/bench/CraftQueueSlot.h"
#include "game/base/screens/bench/FuelSlotUI.h"
#include "game/base/screens/bench/FurnaceCanvas.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/config/DataManager.h"
#include "game/config/LocalizationManager.h"
#include "game/hero/Hero.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDescription.h"
#include "game/items/ItemInstance.h"

namespace ringpath::game {
namespace {

using Station = CraftingStationType;
using testing::ElementsAre;

/// The real base with recipes of our own over real items: meat that needs thirty seconds of fuel, a soup that needs
/// none, jerky made of the roast, two workbench rows, one for the second level, and three furnace rows, one locked
/// until the furnace's second level.
class BenchTest : public BaseFixture {
protected:
    // The order matters. The content is added before the tables are initialised from it, the
    // managers exist before the base is entered, and the backpack is emptied last because the hero
    // comes with the scene.
    void SetUp() override
    {
        BaseFixture::SetUp();
        // Fields are split by &. The bandage row reads: id, product, bench, no unlock condition, a
        // yield of 2, and 2 fibres with a time of 12 seconds. A level behind the bench name limits
        // the row to that level, and 建筑:熔炉_2 locks the last row until the furnace reaches level 2.
        AddContent("configData/CraftFormulaConfig.txt", "熟鹿肉&熟鹿肉&篝火&&1&1鹿肉+{30秒}\n"
                                                        "野菜汤&野菜汤&篝火&&1&1浆果\n"
                                                        "肉干&肉干&篝火&&1&1熟鹿肉\n"
                                                        "绷带&绷带&工作台&&2&2纤维+{12秒}\n"
                                                        "木棍&木棍&工作台_2&&1&1木材\n"
                                                        "木炭&木炭&熔炉&&1&1木材+{10秒}\n"
                                                        "草药&草药&熔炉&&1&1草叶\n"
                                                        "骨胶&骨胶&熔炉&建筑:熔炉_2&1&1骨头\n");
        // Carries the fuel tag but no burning time, to show that the tag alone does not make it a
        // choice.
        AddContent("ScriptableObjects/ItemSO/资源/FixLog.yaml",
                   "{asset: ItemData, itemName: FixLog, itemType: 资源, stackable: true, maxStack: 10, "
                   "itemTags: [燃料]}");
        // Does not stack, so each one takes a slot of its own; the tests use it to fill the
        // backpack.
        AddContent("ScriptableObjects/ItemSO/装备/FixStone.yaml",
                   "{asset: ItemData, itemName: FixStone, itemType: 装备, maxStack: 1, equipSlot: LeftHand}");
        DataManager::Init();
        LocalizationManager::Init();
        CraftingManager::AutoCreate();
        BuildUnlockSystem::AutoCreate();
        EnterBase();
        Backpack().Clear();
    }

    // Needs a hero in the scene, so it is usable only between entering and leaving the base.
    static Inventory& Backpack() { return *Hero::SceneHero()->backpack; }
    static CraftingQueue& Queue(Station station) { return *CraftingManager::Instance()->GetQueue(station); }
    static std::shared_ptr<ItemInstance> Item(std::string_view name, int quantity = 1)
    {
        return std::make_shared<ItemInstance>(PrefabManager::GetItemData(name), quantity);
    }
    static int Count(std::string_view name) { return Backpack().CountItem(PrefabManager::GetItemData(name)); }

    /// Builds the building and taps it, as the player does.
    template <class Screen>
    Ref<Screen> Tap(const std::string& building, int level = 1)
    {
        // An existing building is tapped again and keeps its level; the level argument counts just
        // for a new one.
        const Ref<Build> build =
            Builds()->HasBuild(building) ? Builds()->GetBuild(building) : Builds()->CreateBuild(building, 0, level);
        build->Interact(nullptr);
        // Gives the screen time to load and open before it is looked up.
        StepSeconds(1);
        return BaseCanvas::Loaded<Screen>();
    }

    // Searches the panel's entries by ID, not the rows on show. An ID that is not there selects
    // nothing, so callers check a text or the selection afterwards.
    static void Select(BenchPanel& panel, std::string_view id)
    {
        for (const BenchEntry& entry : panel.Entries())
            if (entry.ID() == id)
                panel.OnEntrySelected(entry);
    }
    // Reads the IDs from the visible rows in their order on the screen, so a test sees both the
    // filtering and the sorting. Inactive rows are passed over.
    static std::vector<std::string> Listed(const BenchPanel& panel)
    {
        std::vector<std::string> ids;
        for (const Ref<Node>& row : panel.contentRoot->Children())
            if (row->IsActiveSelf())
                if (const Ref<BenchUnit> unit = row->Get<BenchUnit>())
                    ids.push_back(unit->Entry().ID());
        return ids;
    }
    // The result is a snapshot of the slots on show, so call it again once the queue has changed.
    static std::vector<Ref<CraftQueueSlot>> QueueSlots(const BenchPanel& panel)
    {
        std::vector<Ref<CraftQueueSlot>> slots;
        for (const Ref<Node>& node : panel.queueRoot->Children())
            if (node->IsActiveSelf())
                slots.push_back(node->Get<CraftQueueSlot>());
        return slots;
    }
    /// A real press and release at the centre of what the rectangle shows.
    void Click(Ref<Node> target)
    {
        // The press goes through the input system and reaches whatever lies under the pointer. A
        // control that is covered or scrolled away would miss it, which a direct onClick call
        // would not reveal.
        Input::Post(raw::PointerMove{target->Get<RectTransform>()->ScreenRect().Center()});
        Step();
        Input::Post(raw::ButtonChange{PointerButton::Primary, true});
        // A frame between press and release lets the two be handled as separate events.
        Step();
        Input::Post(raw::ButtonChange{PointerButton::Primary, false});
        Step();
    }
    static std::string ButtonText(const BenchPanel& panel) { return panel.craftButtonText->GetText(); }
    static bool ButtonLive(const BenchPanel& panel) { return panel.craftButton->IsInteractable(); }
};

TEST(ItemDescriptionTest, EachScreenPicksItsOwnNumbersAndWritesAtMostTwoDecimals)
{
    using enum DescribeNumbers;
    struct Case {
        const char* modifiers;
        DescribeNumbers numbers;
        int steps;
        std::vector<float> values;
    };
    // The text holds 4 after a colon, 3 rounds after @, -2 after a colon and a step of +1 in
    // brackets. With 2 steps the second value becomes -2 + 2 * 1 = 0, as in the AfterColon case;
    // the other cases take 0 steps and leave it at -2.
    for (const Case& each : {Case{"HealPerRound:4@3,Attack:-2(+1)", Every, 0, {4, 3, -2, 1}},
                             {"HealPerRound:4@3,Attack:-2(+1)", AfterColon, 2, {4, 0}},
                             {"HealPerRound:4@3,Attack:-2(+1)", AfterColonAndRounds, 0, {4, 3, -2}},
                             {"Crit:0.05", None, 0, {}}})
        EXPECT_EQ(ItemDescription::ValuesOf(each.modifiers, each.numbers, each.steps), each.values) << each.modifiers;

    // Whole numbers are written without decimals, and 2.5 without a trailing zero.
    EXPECT_EQ(ItemDescription::FormatWithValues("攻击 +{0}，持续 {1} 回合", {2.5f, 3}), "攻击 +2.5，持续 3 回合");
    EXPECT_EQ(ItemDescription::FormatWithValues("暴击 {0}", {0.333f}), "暴击 0.33");
    // One missing value leaves the whole text unchanged, including {0}, which does have a value.
    EXPECT_EQ(ItemDescription::FormatWithValues("{0} 与 {1}", {1}), "{0} 与 {1}") << "a placeholder without a value";
    EXPECT_EQ(ItemDescription::FormatWithValues("{0}", {}), "{0}");
}

TEST(BenchGateTest, ALevelAfterTheLastUnderscoreGatesTheRecipe)
{
    struct Case {
        const char* requiredBench;
        const char* bench;
        int level;
        bool passes;
    };
    // 工作台_3 means bench 工作台 from level 3 on, so level 2 fails and level 3 passes. A suffix that is
    // no number, or an underscore with nothing before it, makes the whole text the bench's name.
    // Names match regardless of case, and a different bench fails at any level.
    for (const Case& each : {Case{"工作台", "工作台", 1, true},
                             {"工作台_3", "工作台", 2, false},
                             {"工作台_3", "工作台", 3, true},
                             {"工作台_0", "工作台", 0, true},
                             {"工作台_x", "工作台_x", 1, true},
                             {"_3", "_3", 1, true},
                             {"Bench_2", "bench", 2, true},
                             {"工作台", "装备台", 9, false}})
        EXPECT_EQ(BenchGate::Parse(each.requiredBench).Passes(each.bench, each.level), each.passes)
            << each.requiredBench << " at " << each.bench << " " << each.level;
}

TEST_F(BenchTest, TheCampfireCooksOnceItHoldsTheFuelThatTheRecipeNames)
{
    Backpack().AddItem(Item("鹿肉", 2));
    Backpack().AddItem(Item("木材", 5));
    Backpack().AddItem(Item("FixLog", 2));
    const Ref<CampfireCanvas> screen = Tap<CampfireCanvas>("篝火");
    ASSERT_TRUE(screen && screen->IsOpen());
    BenchPanel& panel = *screen->campfirePanel;
    // The config lists the soup second, so this order comes from sorting and not from the file.
    EXPECT_THAT(Listed(panel), ElementsAre("熟鹿肉", "肉干", "野菜汤")) << "by ID";
    panel.OnFilterSelected("肉类");
    EXPECT_THAT(Listed(panel), ElementsAre("熟鹿肉", "肉干"));
    panel.OnFilterSelected("其它");
    EXPECT_THAT(Listed(panel), ElementsAre("野菜汤"));
    panel.OnFilterSelected("全部");

    Select(panel, "熟鹿肉");
    // Shown as held over needed: nothing burns yet, and the roast names 30 seconds.
    EXPECT_EQ(ButtonText(panel), "燃料不足 (0/30秒)");
    EXPECT_FALSE(ButtonLive(panel));

    panel.addFuelButton->onClick();
    std::vector<Ref<FuelSlotUI>> choices;
    for (const Ref<Node>& node : panel.fuelSelectionRoot->Children())
        if (node->IsActiveSelf())
            choices.push_back(node->Get<FuelSlotUI>());
    ASSERT_EQ(choices.size(), 1u) << "a stack tagged as fuel that burns for no time is not offered";
    // One log burns for 10 seconds, so three clicks give the 30 the recipe needs.
    EXPECT_EQ(choices[0]->fuelValueText->GetText(), "+10秒");
    for (int unit = 0; unit < 3; ++unit)
        choices[0]->OnLeftClick();
    EXPECT_EQ(Count("木材"), 2) << "one unit a click";
    EXPECT_FLOAT_EQ(Queue(Station::Campfire).FuelRemaining(), 30);
    EXPECT_TRUE(panel.fuelSelectionPanel->IsActiveSelf()) << "the list stays open for the next";
    // Exactly the needed amount is enough.
    EXPECT_EQ(ButtonText(panel), "烹饪");
    ASSERT_TRUE(ButtonLive(panel));

    panel.craftButton->onClick();
    // One of the two pieces of venison is taken when the task is queued, not when it is done.
    EXPECT_EQ(Count("鹿肉"), 1);
    EXPECT_EQ(Queue(Station::Campfire).TaskCount(), 1);
    ASSERT_TRUE(panel.SelectedEntry());
    EXPECT_EQ(panel.SelectedEntry()->ID(), "熟鹿肉") << "cooking keeps the selection";
    EXPECT_EQ(QueueSlots(panel).size(), 1u);
}

TEST_F(BenchTest, EachFuelStackIsAChoiceOfItsOwnAndAClickBurnsTheFirstUnitHeld)
{
    ASSERT_TRUE(Builds()->CreateBuild("仓库", 1, 1));
    ASSERT_TRUE(Builds()->CreateBuild("熔炉", 2, 1));
    const std::shared_ptr<Inventory> warehouse = Builds()->GetWarehouseStorage();
    ASSERT_TRUE(warehouse);
    const Ref<ItemData> grass = PrefabManager::GetItemData("草叶");
    using Choice = std::pair<std::string, std::string>;
    struct Bench {
        const char* building;
        Station station;
    };
    // Runs the same steps on both stations. Each has its own queue, so the fuel starts from 0
    // again for the furnace.
    for (const Bench& bench : {Bench{"篝火", Station::Campfire}, Bench{"熔炉", Station::Furnace}}) {
        SCOPED_TRACE(bench.building);
        // Grass in two stacks, one in the backpack and one in the warehouse, with a single log between them.
        Backpack().Clear();
        // Both stores are emptied, or the first round's leftovers would add choices to the second.
        warehouse->Clear();
        Backpack().AddItem(Item("草叶", 2));
        Backpack().AddItem(Item("木材", 1));
        warehouse->AddItem(Item("草叶", 4));
        // The two taps return different screen types, so each is turned into the common base,
        // through which the panel is reached.
        const Ref<BenchCanvas> screen = bench.station == Station::Campfire
                                            ? Ref<BenchCanvas>(Tap<CampfireCanvas>(bench.building))
                                            : Ref<BenchCanvas>(Tap<FurnaceCanvas>(bench.building));
        ASSERT_TRUE(screen && screen->IsOpen());
        BenchPanel& panel = *screen->Panel();
        std::vector<Ref<FuelSlotUI>> slots;
        // Returns the texts on show and also refills slots. Call it after each click, because the
        // next click picks its target from slots by index.
        const auto choices = [&] {
            slots.clear();
            std::vector<Choice> shown;
            for (const Ref<Node>& node : panel.fuelSelectionRoot->Children())
                if (const Ref<FuelSlotUI> slot = node->Get<FuelSlotUI>(); slot && node->IsActiveSelf()) {
                    slots.push_back(slot);
                    shown.emplace_back(slot->nameText->GetText(), slot->countText->GetText());
                }
            return shown;
        };
        // The list is opened once and stays open for all the clicks that follow.
        Click(panel.addFuelButton->GetNode());
        ASSERT_THAT(choices(), ElementsAre(Choice{"草叶", "x2"}, Choice{"木材", ""}, Choice{"草叶", "x4"}))
            << "backpack first, one choice a stack, a count only above one";

        // The warehouse's grass is chosen, but the unit comes from the first grass held: the backpack's.
        Click(slots[2]->GetNode());
        EXPECT_EQ(Count("草叶"), 1);
        EXPECT_EQ(warehouse->CountItem(grass), 4);
        // A unit of fuel value 1 gives 5 seconds, so the three grasses burnt in this round give
        // 15.
        EXPECT_FLOAT_EQ(Queue(bench.station).FuelRemaining(), 5) << "one unit of fuel value 1";
        ASSERT_THAT(choices(), ElementsAre(Choice{"草叶", ""}, Choice{"木材", ""}, Choice{"草叶", "x4"}));

        // Index 0 is now the backpack's last grass. Burning it moves the remaining choices up,
        // which puts the warehouse's grass at index 1.
        Click(slots[0]->GetNode());
        ASSERT_THAT(choices(), ElementsAre(Choice{"木材", ""}, Choice{"草叶", "x4"})) << "the emptied stack is gone";
        Click(slots[1]->GetNode());
        EXPECT_EQ(warehouse->CountItem(grass), 3) << "with none left in the backpack, from the warehouse";
        EXPECT_FLOAT_EQ(Queue(bench.station).FuelRemaining(), 15);
        EXPECT_THAT(choices(), ElementsAre(Choice{"木材", ""}, Choice{"草叶", "x3"}));
        // Closed so that the next round opens its own screen with nothing left in front of it.
        screen->Close(false);
    }
}

TEST_F(BenchTest, AFuelListLongerThanTheScreenScrollsToItsLastChoice)
{
    ASSERT_TRUE(Builds()->CreateBuild("仓库", 1, 1));
    const std::shared_ptr<Inventory> warehouse = Builds()->GetWarehouseStorage();
    ASSERT_TRUE(warehouse);
    // Thirty single logs, thirty choices: far more than the screen has room for.
    for (int stack = 0; stack < 30; ++stack)
        warehouse->items.push_back(Item("木材"));
    const Ref<CampfireCanvas> screen = Tap<CampfireCanvas>("篝火");
    BenchPanel& panel = *screen->campfirePanel;
    Click(panel.addFuelButton->GetNode());
    // The pop-up's rectangle is read after a further frame, once its rows have been laid out.
    Step();
    const Rect popup = panel.fuelSelectionPanel->Get<RectTransform>()->ScreenRect();
    EXPECT_LE(popup.Max().y, static_cast<float>(Screen::Height())) << "the pop-up stays on the screen";

    const Ref<ScrollView> list = panel.fuelSelectionRoot->GetInParents<ScrollView>();
    ASSERT_TRUE(list);
    // Position 0 is the bottom of the list.
    list->SetVerticalPosition(0);
    Step();
    const std::vector<Ref<Node>> choices = panel.fuelSelectionRoot->Children();
    // The logs were put straight into the item list and not through AddItem, so they stay thirty
    // stacks of one and give thirty rows.
    ASSERT_EQ(std::ranges::count_if(choices, [](const Ref<Node>& node) { return node->IsActiveSelf(); }), 30);
    // A real click, so it succeeds only if scrolling has brought the last row into view.
    Click(choices.back());
    EXPECT_FLOAT_EQ(Queue(Station::Campfire).FuelRemaining(), 10) << "the last choice takes a real click";
    EXPECT_EQ(warehouse->CountItem(PrefabManager::GetItemData("木材")), 29);
}

TEST_F(BenchTest, TheAddButtonOpensAndClosesTheFuelListAndAPressElsewhereClosesIt)
{
    Backpack().AddItem(Item("木材", 5));
    const Ref<CampfireCanvas> screen = Tap<CampfireCanvas>("篝火");
    BenchPanel& panel = *screen->campfirePanel;
    const Ref<Node> add = panel.addFuelButton->GetNode();
    Click(add);
    EXPECT_TRUE(panel.fuelSelectionPanel->IsActiveSelf());
    // This press lies outside the list but on its button. If the press closed the list and the
    // button then toggled it, it would open again, so the two must not both act.
    Click(add);
    EXPECT_FALSE(panel.fuelSelectionPanel->IsActiveSelf()) << "the second press on the button closes the list";
    Click(add);
    ASSERT_TRUE(panel.fuelSelectionPanel->IsActiveSelf());
    // The queue area is neither the list nor its button.
    Click(panel.queueRoot);
    EXPECT_FALSE(panel.fuelSelectionPanel->IsActiveSelf());
}

TEST_F(BenchTest, EachVisitToTheCampfireStartsOnAllWithNothingChosen)
{
    Ref<CampfireCanvas> screen = Tap<CampfireCanvas>("篝火");
    // The reference is used across both visits, since the screen is closed and shown again as the
    // same object.
    BenchPanel& panel = *screen->campfirePanel;
    panel.OnFilterSelected("其它");
    Select(panel, "野菜汤");
    EXPECT_EQ(panel.detailName->GetText(), "野菜汤") << "one of a kind is named bare";
    screen->Close(false);
    ASSERT_FALSE(screen->IsOpen());

    screen = Tap<CampfireCanvas>("篝火");
    EXPECT_EQ(panel.CurrentFilter(), "全部");
    EXPECT_THAT(Listed(panel), ElementsAre("熟鹿肉", "肉干", "野菜汤"));
    EXPECT_FALSE(panel.SelectedEntry());
    // With nothing chosen the button is hidden, not just disabled.
    EXPECT_FALSE(panel.craftButton->GetNode()->IsActiveSelf());
}

TEST_F(BenchTest, RowsTheDetailAndTheMaterialsNameTheirItemsInTheCurrentLanguage)
{
    Backpack().AddItem(Item("鹿肉", 1));
    Ref<CampfireCanvas> screen = Tap<CampfireCanvas>("篝火");
    BenchPanel& panel = *screen->campfirePanel;
    // Finds the visible row with this ID. The fallback text makes a missing row readable in the
    // failure message.
    const auto rowText = [&panel](std::string_view id) {
        for (const Ref<Node>& row : panel.contentRoot->Children())
            if (const Ref<BenchUnit> unit = row->Get<BenchUnit>();
                unit && row->IsActiveSelf() && unit->Entry().ID() == id)
                return unit->countText->GetText();
        return std::string("no row");
    };
    Select(panel, "熟鹿肉");
    EXPECT_EQ(rowText("熟鹿肉"), "熟鹿肉 x1");
    screen->Close(false);

    // Changed while the screen is closed; the names are taken anew at the next show. The ID used
    // for selecting stays the same in both languages.
    LocalizationManager::SetLanguage(Language::en);
    screen = Tap<CampfireCanvas>("篝火");
    Select(panel, "熟鹿肉");
    EXPECT_EQ(rowText("熟鹿肉"), "Roast venison x1");
    EXPECT_EQ(panel.detailName->GetText(), "Roast venison");
    EXPECT_EQ(panel.materialsRoot->GetInChildren<CraftMaterialSlot>()->nameText->GetText(), "Venison");
    // The language is global state, so it is put back for whatever runs next.
    LocalizationManager::SetLanguage(Language::zh);

    EXPECT_EQ(PrefabManager::GetItemData("FixLog")->DisplayName(), "FixLog")
        << "an item the table lacks keeps its name";
}

TEST_F(BenchTest, TheFurnaceKeepsItsRecipeBetweenVisitsAndShowsItsTextAsWritten)
{
    Backpack().AddItem(Item("木材", 2));
    Ref<FurnaceCanvas> screen = Tap<FurnaceCanvas>("熔炉");
    BenchPanel& panel = *screen->furnacePanel;
    EXPECT_THAT(Listed(panel), ElementsAre("木炭", "草药"));
    EXPECT_EQ(panel.Entries().size(), 2u) << "a locked recipe is no entry at all";
    EXPECT_EQ(panel.fuelText->GetText(), "燃料\n0秒");
    Select(panel, "草药");
    // The furnace writes the count even for one, where the campfire leaves it out.
    EXPECT_EQ(panel.detailName->GetText(), "草药 x1");
    // The placeholders stay in the text here because this screen fills in no values.
    EXPECT_EQ(panel.detailDesc->GetText(), "每回合恢复 {0} 点生命，持续 {1} 回合") << "no numbers put in";
    Select(panel, "木炭");
    // Charcoal names 10 seconds, and at the furnace they are fuel, as at the campfire.
    EXPECT_EQ(ButtonText(panel), "燃料不足 (0/10秒)");
    screen->Close(false);

    ASSERT_TRUE(Builds()->UpgradeBuild("熔炉"));
    screen = Tap<FurnaceCanvas>("熔炉");
    EXPECT_THAT(Listed(panel), ElementsAre("木炭", "草药", "骨胶")) << "unlocked by the second level";
    ASSERT_TRUE(panel.SelectedEntry());
    // The choice survives both the closing and the longer list, because the same recipe is still
    // among the entries.
    EXPECT_EQ(panel.SelectedEntry()->ID(), "木炭");
    EXPECT_EQ(panel.detailName->GetText(), "木炭 x1");
}

TEST_F(BenchTest, AFullQueueRefusesACraftAndTakesNothing)
{
    Backpack().AddItem(Item("浆果", 5));
    const Ref<CampfireCanvas> screen = Tap<CampfireCanvas>("篝火");
    BenchPanel& panel = *screen->campfirePanel;
    Select(panel, "野菜汤");
    ASSERT_EQ(ButtonText(panel), "烹饪") << "no time token, no fuel";
    panel.craftButton->onClick();
    panel.craftButton->onClick();
    // The level 1 campfire's queue holds two tasks.
    EXPECT_EQ(Queue(Station::Campfire).TaskCount(), 2);
    EXPECT_EQ(ButtonText(panel), "队列已满");
    EXPECT_FALSE(ButtonLive(panel));

    // The button is already disabled, so this asks the screen directly: the refusal must not
    // depend on the button.
    EXPECT_FALSE(screen->TryStart(*panel.SelectedEntry())) << "also when asked past the button";
    // Two soups took two of the five berries, and the refused attempts took none.
    EXPECT_EQ(Count("浆果"), 3);
    EXPECT_EQ(Queue(Station::Campfire).TaskCount(), 2);
}

TEST_F(BenchTest, AProductWithNoRoomWaitsInTheQueueAndAClaimMakesItsDishAffordable)
{
    Backpack().AddItem(Item("浆果", 1));
    const Ref<CampfireCanvas> screen = Tap<CampfireCanvas>("篝火");
    BenchPanel& panel = *screen->campfirePanel;
    Select(panel, "野菜汤");
    panel.craftButton->onClick();
    // Advances the queue directly, without running ten seconds of frames.
    Queue(Station::Campfire).Update(10);
    ASSERT_EQ(Queue(Station::Campfire).CompletedCount(), 1);
    std::vector<Ref<CraftQueueSlot>> slots = QueueSlots(panel);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0]->itemNameText->GetText(), "野菜汤") << "a finished slot names its product";

    // No warehouse stands, and the backpack is full.
    const int free = Backpack().maxSlots - Backpack().UsedSlots();
    // Each stone takes one slot, so this fills exactly what is free.
    for (int slot = 0; slot < free; ++slot)
        Backpack().AddItem(Item("FixStone"));
    slots[0]->OnPointerClick({.button = PointerButton::Primary});
    // A claim that does not fit leaves the product in the queue, where it can be claimed later.
    EXPECT_EQ(Queue(Station::Campfire).CompletedCount(), 1) << "nothing is lost";
    EXPECT_EQ(Count("野菜汤"), 0);

    // Roast meat finishes too; claimed with the soup, it pays for the jerky without a new show.
    Backpack().Clear();
    // Jerky needs one roast, which the emptied backpack does not have.
    Select(panel, "肉干");
    ASSERT_EQ(ButtonText(panel), "材料不足");
    // Three logs of 10 seconds give the 30 that the roast needs. The temporary item lives until
    // the end of this statement, long enough for the call.
    CraftingManager::Instance()->AddFuel(Station::Campfire, Item("木材").get(), 3);
    // Starts the task past the screen. The backpack is empty, so the manager's call does not
    // itself ask for the venison.
    ASSERT_TRUE(
        CraftingManager::Instance()->StartCrafting(Station::Campfire, "熟鹿肉", 0, 1, BlueprintQuality::Normal));
    Queue(Station::Campfire).Update(1);
    // Clicks the roast's slot, yet the soup in slot 0 is claimed with it.
    QueueSlots(panel)[1]->OnPointerClick({.button = PointerButton::Primary});
    EXPECT_EQ(Queue(Station::Campfire).CompletedCount(), 0) << "one click claims them all";
    EXPECT_EQ(Count("野菜汤"), 1);
    EXPECT_EQ(Count("熟鹿肉"), 1);
    // The claimed roast pays for the jerky still selected, so the button must be refreshed by the
    // claim itself.
    EXPECT_EQ(ButtonText(panel), "烹饪");
    EXPECT_TRUE(ButtonLive(panel));
}

TEST_F(BenchTest, ACancelGivesTheMaterialsBackOrIsRefusedWhenTheyWouldNotFit)
{
    Backpack().AddItem(Item("浆果", 2));
    const Ref<CampfireCanvas> screen = Tap<CampfireCanvas>("篝火");
    BenchPanel& panel = *screen->campfirePanel;
    Select(panel, "野菜汤");
    panel.craftButton->onClick();
    panel.craftButton->onClick();
    // Both berries are now in the queue, so a later berry can come only from a refund.
    ASSERT_EQ(Count("浆果"), 0);

    const int free = Backpack().maxSlots - Backpack().UsedSlots();
    for (int slot = 0; slot < free; ++slot)
        Backpack().AddItem(Item("FixStone"));
    // The secondary button cancels, where the primary one claims.
    QueueSlots(panel)[1]->OnPointerClick({.button = PointerButton::Secondary});
    EXPECT_EQ(Queue(Station::Campfire).TaskCount(), 2) << "the refund has no room, so the task stays";

    // Frees one slot, just enough for the one berry coming back.
    Backpack().RemoveItem(PrefabManager::GetItemData("FixStone"), 1);
    QueueSlots(panel)[1]->OnPointerClick({.button = PointerButton::Secondary});
    EXPECT_EQ(Queue(Station::Campfire).TaskCount(), 1);
    EXPECT_EQ(Count("浆果"), 1);
    EXPECT_TRUE(WasLogged("取消制作: 野菜汤"));
}

TEST_F(BenchTest, AWorkbenchListsWhatItsLevelMakesAndTakesTheRecipesTime)
{
    Backpack().AddItem(Item("纤维", 4));
    const Ref<CraftBenchCanvas> screen = Tap<CraftBenchCanvas>("工作台");
    BenchPanel& panel = *screen->craftPanel;
    EXPECT_THAT(Listed(panel), ElementsAre("绷带")) << "the stick needs the second level";
    Select(panel, "绷带");
    EXPECT_EQ(panel.detailName->GetText(), "绷带 x2");
    panel.craftButton->onClick();
    ASSERT_EQ(Queue(Station::Workbench).TaskCount(), 1);
    // At a workbench the seconds in the recipe are the crafting time and not a need for fuel.
    EXPECT_FLOAT_EQ(Queue(Station::Workbench).CurrentTask()->totalTime, 12);
    EXPECT_EQ(Count("纤维"), 2);

    ASSERT_TRUE(Builds()->UpgradeBuild("工作台"));
    // The screen is still open from before the upgrade, so it is asked to list its recipes again
    // for level 2.
    screen->Refresh();
    EXPECT_THAT(Listed(panel), ElementsAre("木棍", "绷带"));
}

} // namespace
} // namespace ringpath::game
