/*
 * Plays through the equipment bench on a real base scene: recipes are written as config rows, the
 * bench is built and tapped, and the panel is worked through its buttons. The tests follow one
 * path, from the filtered recipe list through the chosen quality and its material price to the
 * crafting queue and back on a cancel. Others cover what survives a reopening, the worn equipment
 * beside the list, pointer input through a tooltip, and scrolling. The helpers look the panel up
 * afresh on each call, so the bench has to be opened before they are used.
 */
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/base/BaseFixture.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/crafting/CraftingQueue.h"
#include "game/base/screens/bench/CraftMaterialSlot.h"
#include "game/base/screens/bench/CraftQueueSlot.h"
#include "game/base/screens/bench/EquipBenchCanvas.h"
#include "game/base/screens/bench/EquipBenchUnit.h"
#include "game/combat/screens/CharacterInfoCanvas.h"
#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/items/screens/ItemTooltip.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Recipes of two benches: one gated at level 3, one locked by a condition that no one meets, one for the workbench.
constexpr std::string_view Recipes = "木剑&木剑&装备台&&1&4木材+{6秒}&2木材&1石头&2木材+1燧石&1兽皮&2兽皮\n"
                                     "皮帽&皮帽&装备台&&1&3兽皮&&&&&\n"
                                     "骨刀&骨刀&装备台_3&&1&2石头&1石头&1燧石&&&\n"
                                     "羊皮手套&羊皮手套&装备台&&2&1兽皮&&&&&\n"
                                     "羊皮护腿&羊皮护腿&装备台&材料:硬狼牙&1&1兽皮&&&&&\n"
                                     "石斧&石斧&工作台&&1&1石头&&&&&\n";
// 骨刀 is stated at `Excellent`.
constexpr std::string_view Items = "木剑&&装备&LeftHand&0&Attack:5(+1)&1.5&&40&1&0&6&0\n"
                                   "骨刀&&装备&LeftHand&0&Attack:4(+1),Crit:0.04&1&&30&1&1&6&0\n";

// Helpers that read the panel skip inactive nodes, so they report what is on display and not what
// a list still keeps as hidden children.
class EquipBenchTest : public BaseFixture {
protected:
    void SetUp() override
    {
        BaseFixture::SetUp();
        UseRecipes(std::string(Recipes));
    }

    // The config text has to be there before DataManager::Init reads it, and the crafting manager
    // is created before the base is entered. The scrolling test calls this a second time, after a
    // relaunch, to swap in its own recipes.
    void UseRecipes(const std::string& recipes)
    {
        AddContent("configData/WeaponFormulaConfig.txt", recipes);
        AddContent("configData/ItemConfig.txt", Items);
        DataManager::Init();
        CraftingManager::AutoCreate();
        EnterBase();
    }

    /// Builds the bench at that level and taps it, as the player does.
    Ref<EquipBenchCanvas> OpenBench(int level)
    {
        // The level counts only when the bench is first built. A bench that already stands keeps
        // its level, so tests call UpgradeBuild before they open it at a higher one.
        Ref<Build> bench = Builds()->GetBuild("装备台");
        if (!bench)
            bench = Builds()->CreateBuild("装备台", -1, level);
        bench->Interact(nullptr);
        Step(30);
        const Ref<EquipBenchCanvas> screen = BaseCanvas::Loaded<EquipBenchCanvas>();
        EXPECT_TRUE(screen && screen->IsOpen());
        return screen;
    }

    // Dereferences the loaded canvas without a check, so it may be called only after OpenBench.
    static EquipBenchPanel& Panel() { return *BaseCanvas::Loaded<EquipBenchCanvas>()->equipPanel; }

    // The IDs come in child order, which is the order on screen, so the tests check sorting along
    // with content.
    static std::vector<std::string> Listed()
    {
        std::vector<std::string> ids;
        for (const Ref<Node>& child : Panel().contentRoot->Children())
            if (const Ref<EquipBenchUnit> unit = child->Get<EquipBenchUnit>(); unit && child->IsActiveSelf())
                ids.push_back(unit->Entry().ID());
        return ids;
    }

    // A hidden button row gives an empty list, the same as a row without buttons.
    static std::vector<std::string> QualityLabels()
    {
        std::vector<std::string> labels;
        if (Panel().qualityButtonRoot->IsActiveSelf())
            for (const Ref<Button>& button : Panel().QualityButtons())
                labels.push_back(button->GetNode()->GetInChildren<Label>()->GetText());
        return labels;
    }

    // Each row reads as the name, then the amount held and the amount needed, as in "木材 8/8".
    static std::vector<std::string> Materials()
    {
        std::vector<std::string> rows;
        for (const Ref<Node>& child : Panel().materialsRoot->Children())
            if (const Ref<CraftMaterialSlot> slot = child->Get<CraftMaterialSlot>(); slot && child->IsActiveSelf())
                rows.push_back(slot->nameText->GetText() + " " + slot->countText->GetText());
        return rows;
    }

    // Goes through the row's button, so it has the effects of a player's click, including the
    // quality falling back to the default. An ID that is not listed clicks nothing and reports
    // nothing.
    static void Select(std::string_view id)
    {
        for (const Ref<Node>& child : Panel().contentRoot->Children())
            if (const Ref<EquipBenchUnit> unit = child->Get<EquipBenchUnit>();
                unit && child->IsActiveSelf() && unit->Entry().ID() == id)
                unit->button->Click();
    }

    // Buttons are told apart by their label. A quality without a button leaves the selection
    // unchanged, so callers check the outcome.
    static void ChooseQuality(BlueprintQuality quality)
    {
        for (const Ref<Button>& button : Panel().QualityButtons())
            if (button->GetNode()->GetInChildren<Label>()->GetText() == BlueprintQualityHelper::GetQualityName(quality))
                button->Click();
    }

    // Slot filters are found by node name, unlike the material filters below, which are matched by
    // the text on the button.
    static void ChooseSlot(std::string_view label) { Panel().filterButtonRoot->Find(label)->Get<Button>()->Click(); }

    static void ChooseMaterial(std::string_view label)
    {
        for (const Ref<Button>& button : Panel().SubFilterButtons())
            if (button->GetNode()->GetInChildren<Label>()->GetText() == label)
                button->Click();
    }

    static std::shared_ptr<Inventory> Backpack() { return Hero::SceneHero()->backpack; }
    static void Give(std::string_view name, int quantity)
    {
        Backpack()->AddItem(std::make_shared<ItemInstance>(PrefabManager::GetItemData(name), quantity));
    }
    static int Count(std::string_view name) { return Backpack()->CountItem(PrefabManager::GetItemData(name)); }
    // Returns the live queue of this bench, so a later call sees tasks added or cancelled in
    // between.
    static const CraftingQueue& Queue()
    {
        return *CraftingManager::Instance()->GetQueue(CraftingStationType::EquipBench);
    }
};

TEST_F(EquipBenchTest, ListsTheOpenRecipesOfThisBenchAtItsLevelUnderBothFilters)
{
    // Six rows are loaded and three are listed: 骨刀 needs level 3, 羊皮护腿 waits for its condition,
    // and 石斧 belongs to the workbench.
    OpenBench(1);
    EXPECT_THAT(Listed(), ElementsAre("木剑", "皮帽", "羊皮手套")) << "by ID; gated, locked and foreign rows left out";

    ChooseSlot("头部");
    EXPECT_THAT(Listed(), ElementsAre("皮帽"));
    ChooseSlot("全部");
    // 皮帽 and 羊皮手套 are both paid in 兽皮, yet 羊 keeps only the gloves, so this filter does not go by
    // a recipe's price.
    ChooseMaterial("羊");
    EXPECT_THAT(Listed(), ElementsAre("羊皮手套"));
    ChooseSlot("头部");
    EXPECT_THAT(Listed(), IsEmpty()) << "both filters hold at once";
    // The hint is checked only after a few frames, here and again once the list has rows.
    Step(3);
    EXPECT_TRUE(Panel().emptyHint->IsActiveSelf()) << "an empty list says so";

    ChooseSlot("全部");
    ChooseMaterial("全部");
    Step(3);
    EXPECT_FALSE(Panel().emptyHint->IsActiveSelf());
    // Two upgrades take the bench from level 1 to 3. The filters were set back to 全部 first,
    // because they outlast a reopening and would still narrow the list.
    Builds()->UpgradeBuild("装备台");
    Builds()->UpgradeBuild("装备台");
    OpenBench(3);
    EXPECT_THAT(Listed(), ElementsAre("木剑", "皮帽", "羊皮手套", "骨刀")) << "the level-3 row from level 3 on";
}

TEST_F(EquipBenchTest, QualityButtonsRunFromTheDefaultToWhatTheBenchLevelAllows)
{
    const auto names = [](std::initializer_list<BlueprintQuality> qualities) {
        std::vector<std::string> labels;
        for (const BlueprintQuality quality : qualities)
            labels.push_back(BlueprintQualityHelper::GetQualityName(quality));
        return labels;
    };
    using enum BlueprintQuality;
    struct Case {
        int level;
        const char* recipe;
        std::vector<std::string> buttons;
    };
    // The cases share one bench that can only rise, so the levels never go down. At level 3 the
    // bench allows up to Excellent: 木剑 starts at Normal and gets two buttons, while 骨刀 starts at
    // Excellent, has nothing to choose from and gets none. Level 5 reaches Rare and level 9
    // Mythic.
    const Case cases[] = {
        {1, "木剑", {}},
        {3, "木剑", names({Normal, Excellent})},
        {3, "骨刀", {}},
        {5, "骨刀", names({Excellent, Fine, Rare})},
        {9, "骨刀", names({Excellent, Fine, Rare, Epic, Outstanding, Legendary, Mythic})},
    };
    for (const Case& each : cases) {
        // In the first case no bench stands yet, so the loop does nothing and OpenBench builds one
        // at level 1.
        while (Builds()->GetBuildLevel("装备台") < each.level && Builds()->HasBuild("装备台"))
            Builds()->UpgradeBuild("装备台");
        OpenBench(each.level);
        ASSERT_EQ(Builds()->GetBuildLevel("装备台"), each.level);
        Select(each.recipe);
        EXPECT_EQ(QualityLabels(), each.buttons) << each.recipe << " at level " << each.level;
        // Without buttons the panel must still hold a quality, and it is the recipe's default.
        if (each.buttons.empty())
            EXPECT_EQ(Panel().SelectedQuality(), EquipBenchCanvas::GetItemDefaultQuality(each.recipe));
    }
    // The qualities above Outstanding add nothing to its materials.
    ChooseQuality(Outstanding);
    // 骨刀 is still selected at level 9 from the last case, the only one whose buttons reach both
    // Outstanding and Mythic.
    const std::vector<std::string> outstanding = Materials();
    ChooseQuality(Mythic);
    EXPECT_EQ(Materials(), outstanding);
}

TEST_F(EquipBenchTest, AChosenQualityPaysItsExtrasAndACancelGivesThemBack)
{
    // Level 5 is the level at which the table of the previous test offers Rare.
    const Ref<EquipBenchCanvas> screen = OpenBench(5);
    EXPECT_TRUE(Panel().detailHint->IsActiveSelf()) << "an empty detail asks for a recipe";
    Select("木剑");
    EXPECT_FALSE(Panel().detailHint->IsActiveSelf());
    ChooseQuality(BlueprintQuality::Rare);
    EXPECT_FALSE(Panel().craftButton->IsInteractable());
    // The button is disabled, so the request is sent straight to the canvas to reach the refusal.
    // The price adds up the base 4木材, 2木材 for Excellent, 1石头 for Fine and 2木材+1燧石 for Rare: 8木材,
    // 1石头 and 1燧石.
    screen->OnRequestCraft(*Panel().SelectedEntry());
    EXPECT_TRUE(WasLogged("材料不足，无法制作 木剑，需要：8木材+1石头+1燧石。"))
        << "a refusal names the quality's price";
    EXPECT_TRUE(Queue().Tasks().empty());

    // Exactly the price is given, so one craft empties the backpack and a second cannot be paid.
    Give("木材", 8);
    Give("石头", 1);
    Give("燧石", 1);
    screen->Refresh();
    // The click on the row puts the quality back to Normal, so Rare has to be chosen again after
    // it.
    Select("木剑");
    ChooseQuality(BlueprintQuality::Rare);
    // The base and the lines of Excellent, Fine and Rare, with the amounts of one item added up.
    EXPECT_THAT(Materials(), ElementsAre("木材 8/8", "石头 1/1", "燧石 1/1"));
    ASSERT_TRUE(Panel().craftButton->IsInteractable());
    Panel().craftButton->Click();

    ASSERT_EQ(Queue().Tasks().size(), 1u);
    EXPECT_EQ(Queue().Tasks()[0].quality, BlueprintQuality::Rare);
    EXPECT_TRUE(WasLogged("开始制作 木剑（稀有），制作时间 6秒")) << "the log names a quality above Normal";
    // The six seconds come from the {6秒} in the base cell and do not grow with the quality.
    EXPECT_FLOAT_EQ(Queue().Tasks()[0].totalTime, 6);
    // Counts are not negative, so a sum of 0 means that each of the three is used up.
    EXPECT_EQ(Count("木材") + Count("石头") + Count("燧石"), 0);
    EXPECT_EQ(Panel().SelectedEntry()->ID(), "木剑") << "the craft keeps the recipe";
    EXPECT_EQ(Panel().SelectedQuality(), BlueprintQuality::Rare) << "and the chosen quality";
    EXPECT_EQ(Panel().craftButtonText->GetText(), "材料不足");

    // A secondary click on a queue slot cancels its task. Only one task is queued, so the first
    // slot found is the right one.
    PointerDispatcher::Click(Panel().queueRoot->GetInChildren<CraftQueueSlot>()->GetNode(), PointerButton::Secondary);
    EXPECT_TRUE(Queue().Tasks().empty());
    EXPECT_EQ(Count("木材"), 8) << "the whole price of the quality comes back";
    EXPECT_EQ(Count("石头"), 1);
    EXPECT_EQ(Count("燧石"), 1);

    Select("木剑");
    EXPECT_EQ(Panel().SelectedQuality(), BlueprintQuality::Normal) << "a row's click starts at the default";
}

TEST_F(EquipBenchTest, ReopeningKeepsTheFiltersTheRecipeAndTheChosenQuality)
{
    OpenBench(5);
    ChooseSlot("左手");
    ChooseMaterial("木");
    // The recipe is picked after both filters, since Select reaches only rows that are listed.
    Select("木剑");
    ChooseQuality(BlueprintQuality::Fine);
    BaseCanvas::Loaded<EquipBenchCanvas>()->Close(false);
    Step(30);

    OpenBench(5);
    EXPECT_THAT(Listed(), ElementsAre("木剑"));
    EXPECT_EQ(Panel().CurrentSubFilter(), "木");
    // Nothing was clicked since the reopening, so filter, recipe and quality can only come from
    // what was kept.
    ASSERT_TRUE(Panel().SelectedEntry());
    EXPECT_EQ(Panel().SelectedEntry()->ID(), "木剑");
    EXPECT_EQ(Panel().SelectedQuality(), BlueprintQuality::Fine);
    // The colour of the name follows the restored quality too, not just the selection behind it.
    EXPECT_EQ(Panel().detailName->GetColor(), BlueprintQualityHelper::GetQualityColor(BlueprintQuality::Fine));
}

TEST_F(EquipBenchTest, TheWornEquipmentShowsBesideTheListAndTheSheetOpensAsAPopUp)
{
    const Ref<EquipBenchCanvas> screen = OpenBench(1);
    ASSERT_TRUE(Hero::SceneHero()->selfBody) << "the hero has a body in the base";
    EXPECT_EQ(screen->heroInventoryUI->BoundHeroInventory(), Hero::SceneHero()->equipment);

    screen->propertyButton->Click();
    Step(30);
    const Ref<CharacterInfoCanvas> sheet = CharacterInfoCanvas::Instance();
    ASSERT_TRUE(sheet && sheet->IsOpen());
    EXPECT_EQ(sheet->GetCanvasType(), CanvasType::PopUpPanel);
    // The sheet is closed first and given time to go, so the check below concerns the closing of
    // the bench alone.
    sheet->Close(false);
    Step(30);

    screen->Close(false);
    Step(30);
    EXPECT_FALSE(screen->heroInventoryUI->BoundHeroInventory()) << "closing lets the equipment go";
}

TEST_F(EquipBenchTest, HoveringWornGearShowsATooltipThatLetsATapThroughToWhatLiesUnderIt)
{
    // The sword is worn before the bench opens, so the equipment view has it in a cell from the
    // start.
    const auto sword = std::make_shared<ItemInstance>(PrefabManager::GetItemData("木剑"), 1);
    ASSERT_TRUE(Hero::SceneHero()->equipment->TryEquip(sword));
    const Ref<EquipBenchCanvas> screen = OpenBench(1);
    // Cells are searched by the item they show, compared by pointer, so the hover lands on this
    // very sword.
    const auto cell = std::ranges::find(screen->heroInventoryUI->Slots(), sword, &UIItemSlot::cachedItem);
    ASSERT_NE(cell, screen->heroInventoryUI->Slots().end());

    // Real pointer input is posted instead of calling a handler, because the test is about which
    // node the pointer hits.
    Input::Post(raw::PointerMove{(*cell)->uiMono->GetNode()->Get<RectTransform>()->ScreenRect().Center()});
    Step(2);
    const Ref<ItemTooltip> tooltip = Panel().itemTooltip;
    ASSERT_TRUE(tooltip->GetNode()->IsActive());
    EXPECT_EQ(tooltip->CurrentItem(), sword);
    EXPECT_FALSE(tooltip->IsPinned());

    // A tap on a slot filter that the tooltip covers reaches the filter, in the frame that the pointer gets there.
    const Rect covered = tooltip->tooltipRect->ScreenRect();
    const Vector2 head = Panel().filterButtonRoot->Find("头部")->Get<RectTransform>()->ScreenRect().Center();
    // Without this overlap the tap would reach the filter anyway and the test would prove nothing.
    ASSERT_TRUE(covered.Contains(head)) << "the tooltip lies over the head filter";
    // Move and press are posted before a single Step, so the press arrives while the tooltip has
    // not yet had a frame to hide. The release follows one frame later and completes the tap.
    Input::Post(raw::PointerMove{head});
    Input::Post(raw::ButtonChange{PointerButton::Primary, true});
    Step();
    Input::Post(raw::ButtonChange{PointerButton::Primary, false});
    Step();
    EXPECT_THAT(Listed(), ElementsAre("皮帽"));
    EXPECT_FALSE(tooltip->GetNode()->IsActive()) << "the pointer left the cell";
}

TEST_F(EquipBenchTest, PageButtonsShowOnlyWhereTheListCanScroll)
{
    // The pair is the up button, then the down button.
    const auto shown = [] {
        return std::pair{Panel().scrollUpButton->GetNode()->IsActiveSelf(),
                         Panel().scrollDownButton->GetNode()->IsActiveSelf()};
    };
    OpenBench(1);
    EXPECT_EQ(shown(), std::pair(false, false)) << "three rows fit";

    std::string many;
    // The IDs run from 木剑00 to 木剑39 and all make the same product, which gives forty rows, more
    // than fit in the view.
    for (int i = 0; i < 40; ++i)
        many += fmt::format("木剑{:02}&木剑&装备台&&1&1木材&&&&&\n", i);
    // SetUp has already entered the base with the short table, so the game is restarted before the
    // long one is loaded.
    Quit();
    Launch();
    UseRecipes(many);
    OpenBench(1);
    EXPECT_EQ(shown(), std::pair(false, true)) << "at the top only the way down";
    // The loop ends when the down button hides. The limit of 40 pages keeps a button that never
    // hides from hanging the test.
    for (int page = 0; page < 40 && Panel().scrollDownButton->GetNode()->IsActiveSelf(); ++page) {
        Panel().scrollDownButton->Click();
        Step(2);
    }
    // A vertical position of 0 is the bottom of the list.
    EXPECT_FLOAT_EQ(Panel().scrollRect->VerticalPosition(), 0);
    EXPECT_EQ(shown(), std::pair(true, false)) << "at the bottom only the way up";
}

} // namespace
} // namespace ringpath::game
