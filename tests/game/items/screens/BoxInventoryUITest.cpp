/*
 * Tests the view of a container in its different modes: the warehouse with tabs and sorting, the
 * loot box with auto-sell and auto-loot, and the discard box. Tests fill the container first and
 * then call BindInventory, whose flags choose the mode and start the timed work. In a loot box the
 * steps follow each other: hidden items are revealed, a second passes, matching goods are sold for
 * coins in the box, and what is left is moved to the hero. Items go to the equipment view if their
 * slot is free, otherwise to the backpack view.
 */
#include "game/items/screens/BoxInventoryUI.h"

#include "../ItemFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layouts.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/hero/Hero.h"
#include "game/items/AutoSellSettings.h"
#include "game/items/HeroInventory.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/UIItemSlot.h"

namespace ringpath::game {
namespace {

/// The box view of the game's template on a canvas, beside a hero's backpack and equipment views.
class BoxInventoryUITest : public ItemFixture {
protected:
    void SetUp() override
    {
        // Prices serve the auto-sell sums, and the 金属 and 肉类 tags serve the sub-tabs. FixShiny has
        // an icon, so that its pick-up has something to fly.
        const Definition priced[] = {
            {"资源", "FixPelt", "stackable: true, maxStack: 10, basePrice: 10"},
            {"材料", "FixFang", "stackable: true, maxStack: 10, basePrice: 10"},
            {"资源", "FixHide", "stackable: true, maxStack: 10, basePrice: 50"},
            {"资源", "FixIron", "stackable: true, maxStack: 10, itemTags: [金属]"},
            {"消耗品", "FixMeat", "stackable: true, maxStack: 10, itemTags: [肉类]"},
            {"装备", "FixSpear", "maxStack: 1, maxDurability: 10, equipSlot: LeftHand, basePrice: 10"},
            {"装备", "FixGem", "maxStack: 1, equipSlot: Ring, itemTags: [宝石], basePrice: 10"},
            {"资源", "FixShiny", "stackable: true, maxStack: 10, icon: Sprites/Items/木材"},
        };
        // Laid over the content before the fixture loads the definitions.
        for (const Definition& item : priced)
            Define(item.type, item.name, item.fields);
        ItemFixture::SetUp();
        Screen::SetSize({1080, 1920});

        canvas = Instantiate(Resources::Load<Node>("widgets/canvas"));
        const Ref<Node> boxNode = Instantiate(Resources::Load<Node>("UI/BoxInventory"), canvas);
        boxNode->Get<RectTransform>()->SetSize({1040, 760});
        box = boxNode->Get<BoxInventoryUI>();

        hero = Node::Create("Hero")->Add<Hero>();
        // The hero gets no body; these tests need only its inventories and its settings.
        hero->Init(nullptr);
        backpackUI = Node::Create("Backpack", canvas)->Add<HeroBackInventoryUI>();
        backpackUI->inventory = hero->backpack;
        equipmentUI = Node::Create("Equipment", canvas)->Add<HeroInventoryUI>();
        equipmentUI->inventory = hero->equipment;
        // These two links are where picked-up items go, so they must be set before anything is
        // taken from the box.
        box->otherInventoryUI = backpackUI;
        box->equipmentUI = equipmentUI;
        container = std::make_shared<Inventory>("箱子", 100, 20);
        Layouts::RebuildAll();
    }

    struct Definition {
        const char *type, *name, *fields;
    };

    // The system is created and given a frame before Instance() is used. One watched ad counted
    // for a type is enough to unlock it in these tests.
    void Unlock(std::initializer_list<AdUnlockType> types)
    {
        AdUnlockSystem::AutoCreate();
        Step();
        for (const AdUnlockType type : types)
            AdUnlockSystem::Instance()->AddWatchedCount(type);
    }

    // Pushes straight into the item list, past AddItem, so equal stacks stay apart and keep their
    // order. A view that is already bound is not told: fill the container before BindInventory, or
    // refresh afterwards.
    ItemPtr Put(std::string_view name, int quantity = 1, BlueprintQuality quality = BlueprintQuality::Normal,
                bool hidden = false)
    {
        ItemPtr item = Make(name, quantity, quality);
        item->需要搜刮 = hidden;
        container->items.push_back(item);
        return item;
    }

    /// Names of the items that the view's cells show, in cell order.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        // The view has more cells than items; cells without an item are passed over, so the names
        // close up.
        for (const auto& slot : box->Slots())
            if (slot->cachedItem())
                names.push_back(slot->cachedItem()->data->itemName);
        return names;
    }

    static std::vector<std::string> Names(const ItemList& items)
    {
        std::vector<std::string> names;
        for (const ItemPtr& item : items)
            names.push_back(item->data->itemName);
        return names;
    }

    // Child 0 of a row is skipped, so index 0 is the 全部 tab in either row.
    Ref<Button> Tab(const char* row, int index) const
    {
        return box->GetNode()->Find(row)->Child(index + 1)->Get<Button>();
    }

    Ref<Node> canvas;
    Ref<BoxInventoryUI> box;
    Ref<Hero> hero;
    Ref<HeroBackInventoryUI> backpackUI;
    Ref<HeroInventoryUI> equipmentUI;
    std::shared_ptr<Inventory> container;
};

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST_F(BoxInventoryUITest, TabsShowTheirCategoryAndSubCategory)
{
    for (const char* name : {"FixWood", "FixLog", "FixIron", "FixArrow", "FixSword", "FixBow", "FixRing", "FixHelmet",
                             "FixPotion", "FixMeat"})
        Put(name);
    // The first flag gives the view its tabs and sorting, as in the warehouse. Other tests set the
    // second one instead for a loot box, and all but the first for the discard box.
    box->BindInventory(container, true, false, false, false);

    const Ref<Node> tabs = box->GetNode()->Find("Tabs");
    std::vector<std::string> texts;
    for (const Ref<Node>& tab : tabs->Children())
        if (tab->IsActiveSelf()) {
            texts.push_back(tab->GetInChildren<Label>()->GetText());
            const Ref<Image> icon = tab->Find("Icon")->Get<Image>();
            EXPECT_TRUE(icon->IsEnabled() && icon->GetSprite()) << texts.back() << " has its icon";
        }
    EXPECT_THAT(texts, ElementsAre("全部", "资源", "材料", "装备", "消耗品"));
    EXPECT_EQ(Shown().size(), 10u);
    EXPECT_FALSE(box->GetNode()->Find("SubTabs")->IsActiveSelf());

    // A null sub means that the category has no row of sub-tabs, and the row must then be hidden.
    struct Case {
        const char* category;
        const char* sub;
        std::vector<std::string> shown;
    };
    // The expected names follow the order in which the items were put in, since filtering does not
    // sort. Under 资源 the 其他 tab shows only what the other sub-tabs leave, while FixPotion appears
    // under both 药品 and 其他. The 披风 tab is there even with nothing to show.
    const Case cases[] = {
        {"资源", "全部", {"FixWood", "FixLog", "FixIron"}},
        {"资源", "燃料", {"FixLog"}},
        {"资源", "金属", {"FixIron"}},
        {"资源", "其他", {"FixWood"}},
        {"材料", nullptr, {"FixArrow"}},
        {"装备", "全部", {"FixSword", "FixBow", "FixRing", "FixHelmet"}},
        {"装备", "武器", {"FixSword", "FixBow"}},
        {"装备", "戒指", {"FixRing"}},
        {"装备", "头盔", {"FixHelmet"}},
        {"装备", "披风", {}},
        {"消耗品", "食物", {"FixMeat"}},
        {"消耗品", "药品", {"FixPotion"}},
        {"消耗品", "其他", {"FixPotion"}},
    };
    for (const Case& each : cases) {
        // Clears the sub-category left by the case before, so the cases do not depend on each
        // other.
        box->OnCategoryClicked(each.category);
        EXPECT_FALSE(box->CurrentSubCategory()) << "a main tab resets the sub-category";
        const Ref<Node> subTabs = box->GetNode()->Find("SubTabs");
        EXPECT_EQ(subTabs->IsActiveSelf(), each.sub != nullptr) << each.category;
        if (each.sub) {
            // Through the sub-tab's own button, as the player clicks it.
            const std::vector<Ref<Node>> subs = subTabs->Children();
            const auto tab = std::ranges::find_if(subs, [&](const Ref<Node>& node) {
                return node->IsActiveSelf() && node->GetInChildren<Label>()->GetText() == each.sub;
            });
            // Stops before the iterator is dereferenced, which must not happen at the end of the
            // list.
            ASSERT_NE(tab, subs.end()) << each.sub;
            (*tab)->Get<Button>()->onClick();
        }
        EXPECT_THAT(Shown(), ElementsAreArray(each.shown)) << each.category << " / " << (each.sub ? each.sub : "");
        // The filtered list and the cells must agree, since the list is asked for separately from
        // what is drawn.
        EXPECT_THAT(Names(box->GetFilteredItems()), ElementsAreArray(each.shown));
    }

    // The 全部 tab leaves the category unset instead of choosing one, so all ten items return.
    Tab("Tabs", 0)->onClick();
    EXPECT_FALSE(box->CurrentCategory());
    EXPECT_EQ(Shown().size(), 10u);
}

TEST_F(BoxInventoryUITest, TheChosenTabAndSubTabAreDrawnLikeTheOthers)
{
    Put("FixRing");
    box->BindInventory(container, true, false, false, false);
    // What a tab draws, apart from its text and the icon that tells its category.
    const auto look = [](const Ref<Node>& tab) {
        std::string drawn;
        // Gathers everything that could mark a tab as chosen: visibility, colour, state tint,
        // scale and sprite. A highlight made with any of these would change the string.
        for (const Ref<Graphic>& graphic : tab->GetAllInChildren<Graphic>()) {
            const Ref<Node> node = graphic->GetNode();
            drawn += node->Name() + (graphic->IsEnabled() ? " on" : " off") + " " +
                     graphic->GetColor().ToHexWithAlpha() + " " + graphic->StateTint().ToHexWithAlpha() + " " +
                     std::to_string(node->LocalScale().x) + "," + std::to_string(node->LocalScale().y);
            // The sprite of the icon is left out because it differs by category; the icon's
            // colour, tint and scale still count.
            if (const Ref<Image> image = node->Get<Image>(); image && node->Name() != "Icon")
                drawn += image->ShownSprite() ? " " + image->ShownSprite()->DebugName() : " none";
            drawn += "; ";
        }
        return drawn;
    };
    // Compares each visible tab of a row with its last one. The ASSERT inside leaves only this
    // lambda, not the whole test.
    const auto expectAlike = [&](const char* row, const std::string& chosen) {
        std::vector<Ref<Node>> tabs;
        std::ranges::copy_if(box->GetNode()->Find(row)->Children(), std::back_inserter(tabs),
                             [](const Ref<Node>& tab) { return tab->IsActiveSelf(); });
        // The last tab of either row is never chosen here.
        ASSERT_GE(tabs.size(), 2u) << row;
        const std::string other = look(tabs.back());
        for (const Ref<Node>& tab : tabs)
            EXPECT_EQ(look(tab), other) << row << ": " << tab->GetInChildren<Label>()->GetText() << " with " << chosen
                                        << " chosen";
    };

    expectAlike("Tabs", "全部");
    // Index 3 counts from 全部, which makes it the 装备 tab and brings up the row of sub-tabs.
    Tab("Tabs", 3)->onClick();
    ASSERT_EQ(box->CurrentCategory(), ItemType::装备);
    expectAlike("Tabs", "装备");
    expectAlike("SubTabs", "全部");
    // Index 7 is the 戒指 tab in the equipment row. Both rows are looked at again, since now each
    // has a chosen tab.
    Tab("SubTabs", 7)->onClick();
    ASSERT_EQ(box->CurrentSubCategory(), "戒指");
    EXPECT_THAT(Shown(), ElementsAre("FixRing"));
    expectAlike("Tabs", "装备");
    expectAlike("SubTabs", "戒指");
}

TEST_F(BoxInventoryUITest, AWarehouseUnderFilteringGetsTenCellsMoreThanEntriesAndAtLeastTwenty)
{
    for (int i = 0; i < 10; ++i)
        Put("FixSword");
    box->BindInventory(container, true, false, false, false);
    // Ten entries and ten spare cells make 20, which is also the minimum.
    EXPECT_EQ(box->Slots().size(), 20u);
    EXPECT_FALSE(box->UsesVirtualScroll());

    auto larger = std::make_shared<Inventory>("仓库", 100, 100);
    for (int i = 0; i < 15; ++i)
        larger->items.push_back(Make("FixSword"));
    box->BindInventory(larger, true, false, false, false);
    // 15 + 10 = 25. The container could hold 100, but its capacity does not set the number of
    // cells.
    EXPECT_EQ(box->Slots().size(), 25u);

    // An item added later makes room for itself and ten more.
    for (int i = 0; i < 3; ++i)
        larger->AddItem(Make("FixHelmet"));
    // 18 entries and ten spare cells. AddItem reaches the bound view by itself, so no new binding
    // or refresh is needed here.
    EXPECT_EQ(box->Slots().size(), 28u);
    EXPECT_EQ(Shown().size(), 18u);

    // Without a container the view shows nothing.
    box->BindInventory(nullptr, true, false, false, false);
    EXPECT_TRUE(Shown().empty());
    // The filtered list must cope with a missing container too, not only the cells.
    EXPECT_TRUE(box->GetFilteredItems().empty());
}

TEST_F(BoxInventoryUITest, SortingReordersTheContainerByTypeAndMergesStacks)
{
    Put("FixPotion");
    Put("FixSword");
    Put("FixWood", 3);
    Put("FixArrow");
    Put("FixWood", 4);
    box->BindInventory(container, true, false, false, false);
    ASSERT_TRUE(box->GetNode()->Find("Tools/Sort")->IsActiveSelf());

    box->GetNode()->Find("Tools/Sort")->Get<Button>()->onClick();
    // The types come in the order resource, material, equipment, consumable, which differs from
    // the order of the Put calls above.
    EXPECT_THAT(Names(container->items), ElementsAre("FixWood", "FixArrow", "FixSword", "FixPotion"));
    // The stacks of 3 and 4 fit into one of 7. Sorting changes the container itself, and the cells
    // follow it.
    EXPECT_EQ(container->items[0]->quantity, 7);
    EXPECT_THAT(Shown(), ElementsAre("FixWood", "FixArrow", "FixSword", "FixPotion"));

    // The loot view has neither tabs nor sorting.
    box->BindInventory(container, false, true, false, false);
    EXPECT_FALSE(box->GetNode()->Find("Tools/Sort")->IsActiveSelf());
    EXPECT_FALSE(box->GetNode()->Find("Tabs")->IsActiveSelf());
}

TEST_F(BoxInventoryUITest, ADoubleClickWearsEquipmentWithAFreeSlotAndBacksUpEverythingElse)
{
    const ItemPtr helmet = Put("FixHelmet");
    const ItemPtr second = Put("FixHelmet");
    const ItemPtr wood = Put("FixWood", 3);
    box->BindInventory(container, false, true, true, false);

    // Finds the cell anew for each item, because a pick-up can change which cell shows what. The
    // item must be on show: the result is dereferenced unchecked, once for the iterator and once
    // for the pointer in it.
    const auto slotOf = [&](const ItemPtr& item) -> UIItemSlot& {
        return **std::ranges::find_if(box->Slots(), [&](const auto& slot) { return slot->cachedItem() == item; });
    };
    box->OnItemDoubleClick(slotOf(helmet));
    EXPECT_TRUE(hero->equipment->Contains(helmet.get()));
    // The head is taken now: the second helmet goes to the backpack, not in place of the first.
    box->OnItemDoubleClick(slotOf(second));
    EXPECT_EQ(hero->backpack->CountItem(Def("FixHelmet")), 1);
    EXPECT_TRUE(hero->equipment->Contains(helmet.get()));

    // The one slot left is already taken by the second helmet, so the wood has nowhere to go.
    hero->backpack->SetSlotCount(1);
    box->OnItemDoubleClick(slotOf(wood));
    EXPECT_TRUE(container->Contains(wood.get())) << "a full backpack takes nothing";
    EXPECT_TRUE(WasLogged("❌ 背包已满，无法拾取：FixWood"));
    EXPECT_THAT(Shown(), ElementsAre("FixWood"));
}

TEST_F(BoxInventoryUITest, AutoSellPricesFollowQualityWearAndSinglePrecision)
{
    struct Case {
        const char* name;
        BlueprintQuality quality;
        // A negative value leaves the durability as Make set it.
        float durability;
        int price;
    };
    // The prices fit three tenths of the item's worth, rounded up: 10 gives 3, and a spear worn to
    // half gives 1.5 and so 2. FixHide gives 16 and not 15, because 50 x 0.3 in single precision
    // lands just above 15; computing in double would change it. The legendary spear fetches seven
    // times the normal one, while the epic gem gains nothing from its quality.
    const Case cases[] = {
        {"FixPelt", BlueprintQuality::Normal, -1, 3},      {"FixHide", BlueprintQuality::Normal, -1, 16},
        {"FixSpear", BlueprintQuality::Normal, 10, 3},     {"FixSpear", BlueprintQuality::Normal, 5, 2},
        {"FixSpear", BlueprintQuality::Legendary, 10, 21}, {"FixGem", BlueprintQuality::Epic, -1, 3},
        {"FixSword", BlueprintQuality::Normal, 10, 1},
    };
    for (const Case& each : cases) {
        const ItemPtr item = Make(each.name, 1, each.quality);
        if (each.durability >= 0)
            item->currentDurability = each.durability;
        EXPECT_EQ(BoxInventoryUI::CalculateAutoSellPrice(item.get()), each.price)
            << each.name << " " << EnumName(each.quality) << " at " << each.durability;
    }
    // Null is worth 0, so a caller need not check for an empty cell first.
    EXPECT_EQ(BoxInventoryUI::CalculateAutoSellPrice(nullptr), 0);
}

/// A box in loot mode with a hero whose filters sell every `Normal` item.
class AutoLootTest : public BoxInventoryUITest {
protected:
    /// Every `Normal` item, of any type.
    void SellNormals()
    {
        AutoSellSettings& settings = *hero->autoSellSettings;
        // The quality filter does the choosing. The types below are set to None so that no setting
        // of theirs narrows it.
        settings.SetQualityState(BlueprintQuality::Normal, AutoSellFilterState::Include);
        for (const ItemType type : {ItemType::资源, ItemType::材料, ItemType::消耗品})
            settings.SetItemTypeState(type, AutoSellFilterState::None);
    }

    int CoinsIn(const Inventory& inventory) const { return inventory.CountItem(Def("钱币")); }
};

TEST_F(AutoLootTest, AutoSellPaysEachUnitIntoOneCoinStackOnceASecondHasPassed)
{
    Unlock({AdUnlockType::AutoSell});
    SellNormals();
    Put("FixPelt");
    Put("FixFang");
    Put("FixPelt", 5);
    // Rare, so the Normal filter passes it over and it is still there after the sale.
    Put("FixSword", 1, BlueprintQuality::Rare);
    box->BindInventory(container, false, true, false, false);

    // 0.9 seconds stay short of the delay and the 0.2 after them pass it, which pins the sale to
    // about one second after binding.
    StepSeconds(0.9f);
    EXPECT_EQ(container->UsedSlots(), 4) << "nothing is sold before a second has passed";
    StepSeconds(0.2f);
    // 3 + 3 + 5 x 3: every unit is paid, the stack of five too.
    EXPECT_THAT(Names(container->items), ElementsAre("FixSword", "钱币"));
    EXPECT_EQ(CoinsIn(*container), 21);
    // The log names the total for the stack, five units at 3, and not the price of one.
    EXPECT_TRUE(WasLogged("💰 自动售卖(过滤规则)：FixPelt（普通）→ 15 钱币"));

    // The check ran once: filters changed meanwhile sell nothing more from this box.
    hero->autoSellSettings->SetQualityState(BlueprintQuality::Rare, AutoSellFilterState::Include);
    // The Rare sword matches the filters now, yet it stays beside the coins, because the check is
    // not repeated for this binding.
    StepSeconds(2);
    EXPECT_EQ(container->UsedSlots(), 2);
}

TEST_F(AutoLootTest, CoinsAreNeverSoldAsGoods)
{
    Unlock({AdUnlockType::AutoSell});
    SellNormals();
    Put("钱币", 40);
    box->BindInventory(container, false, true, false, false);
    // A filter that takes Normal items of any type still finds nothing to sell in a box of coins.
    EXPECT_FALSE(box->HasItemsToAutoSell());

    Put("FixPelt", 2);
    EXPECT_TRUE(box->HasItemsToAutoSell());
    // Put went past the view, so its cells are brought up to date before the sale.
    box->RefreshFast();
    // Sells at once, without the second's wait that follows a binding.
    box->ProcessAutoSellAll();
    EXPECT_THAT(Names(container->items), ElementsAre("钱币"));
    // The 40 coins grow by two pelts at 3 each to 46, in the same stack.
    EXPECT_EQ(CoinsIn(*container), 46);
    EXPECT_FALSE(WasLogged("：钱币（"));
}

TEST_F(AutoLootTest, NothingIsSoldWithoutTheUnlockOrAFilter)
{
    Put("FixPelt");
    box->BindInventory(container, false, true, false, false);
    // The filter alone is not enough: it is set here while the unlock is still lacking.
    SellNormals();
    EXPECT_FALSE(box->HasItemsToAutoSell()) << "not unlocked";

    Unlock({AdUnlockType::AutoSell});
    EXPECT_TRUE(box->HasItemsToAutoSell());
    // Takes back the only filter, so the unlock alone is tested next.
    hero->autoSellSettings->SetQualityState(BlueprintQuality::Normal, AutoSellFilterState::None);
    ASSERT_FALSE(hero->autoSellSettings->HasAnyFilter());
    EXPECT_FALSE(box->HasItemsToAutoSell()) << "no filter set";
}

TEST_F(AutoLootTest, HiddenItemsAreRevealedInCellOrderBeforeAnythingIsSoldOrLooted)
{
    Unlock({AdUnlockType::AutoSell, AdUnlockType::AutoPickup});
    // Switched on from the start, to show that looting waits for the search and the sale.
    hero->autoLoot = true;
    SellNormals();
    const ItemPtr sword = Put("FixSword", 1, BlueprintQuality::Legendary, true);
    const ItemPtr helmet = Put("FixHelmet", 1, BlueprintQuality::Normal, true);
    const ItemPtr meat = Put("FixMeat", 1, BlueprintQuality::Normal, true);
    box->BindInventory(container, false, true, false, false);

    // Reads the first three cells, which hold the three items in the order they were put in.
    const auto states = [&] {
        std::vector<int> found;
        for (int i = 0; i < 3; ++i)
            found.push_back(box->Slots()[static_cast<std::size_t>(i)]->搜刮Progress);
        return found;
    };
    Step();
    // One item is searched at a time; the others wait for their turn in cell order.
    EXPECT_THAT(states(), ElementsAre(UIItemSlot::Searching, UIItemSlot::SearchWaiting, UIItemSlot::SearchWaiting));
    // Together with the single frame before it, this stays just short of the four seconds; the 0.2
    // below pass them.
    StepSeconds(3.9f);
    EXPECT_TRUE(sword->需要搜刮) << "a legendary sword takes four seconds";
    StepSeconds(0.2f);
    EXPECT_FALSE(sword->需要搜刮);
    EXPECT_THAT(states(), ElementsAre(UIItemSlot::SearchDone, UIItemSlot::Searching, UIItemSlot::SearchWaiting));
    EXPECT_EQ(container->UsedSlots(), 3) << "nothing moves while an item is hidden";
    // Normal items are revealed much faster than the legendary one: each step of 0.55 seconds
    // uncovers one.
    StepSeconds(0.55f);
    EXPECT_FALSE(helmet->需要搜刮);
    EXPECT_TRUE(meat->需要搜刮);
    StepSeconds(0.55f);
    EXPECT_FALSE(meat->需要搜刮);
    EXPECT_EQ(container->UsedSlots(), 3);

    // Once all is revealed, a second passes, the normal helmet and meat are sold, then looting begins.
    StepSeconds(1.05f);
    // Helmet and meat bring one coin each, the two coins that reach the backpack at the end.
    EXPECT_THAT(Names(container->items), ElementsAre("FixSword", "钱币"));
    StepSeconds(0.35f);
    // The sword comes first in the box and the hero's hand is free, so it is worn; the coins
    // follow 0.3 seconds later.
    EXPECT_TRUE(hero->equipment->Contains(sword.get()));
    StepSeconds(0.3f);
    EXPECT_TRUE(container->items.empty());
    EXPECT_EQ(CoinsIn(*hero->backpack), 2);
}

TEST_F(AutoLootTest, AutoLootMovesOneItemEveryThreeTenthsOfASecond)
{
    Unlock({AdUnlockType::AutoPickup});
    hero->autoLoot = true;
    const ItemPtr helmet = Put("FixHelmet");
    Put("FixHelmet");
    Put("FixShiny", 3);
    box->BindInventory(container, false, true, false, false);

    // Just past the first interval: the helmet has gone to the free head slot and two entries
    // remain.
    StepSeconds(0.31f);
    EXPECT_TRUE(hero->equipment->Contains(helmet.get()));
    EXPECT_EQ(container->UsedSlots(), 2);
    StepSeconds(0.3f);
    EXPECT_EQ(hero->backpack->CountItem(Def("FixHelmet")), 1) << "the head is taken";
    const Ref<Node> root = box->GetNode()->Root();
    EXPECT_FALSE(root->Find("FlyingItem")) << "an item without an icon flies nothing";
    StepSeconds(0.3f);
    EXPECT_TRUE(container->items.empty());
    EXPECT_EQ(hero->backpack->CountItem(Def("FixShiny")), 3);

    // The last one's icon flies to the backpack and is gone after 0.3 seconds.
    const Ref<Node> flying = root->Find("FlyingItem");
    // Looked up right after the pick-up, because the node lives for only 0.3 seconds.
    ASSERT_TRUE(flying);
    // The icon must not take clicks meant for the cells that it passes over.
    EXPECT_FALSE(flying->Get<Image>()->IsPointerTarget());
    StepSeconds(0.35f);
    // The reference turns false once the node is destroyed, so this checks the removal and not
    // just the hiding.
    EXPECT_FALSE(flying);
}

TEST_F(AutoLootTest, AFullBackpackLeavesTheBoxAsItIsAndTheDiscardBoxNeverLoots)
{
    Unlock({AdUnlockType::AutoPickup});
    hero->autoLoot = true;
    // With no slots at all nothing fits. Neither item is equipment, so the backpack is the only
    // way out.
    hero->backpack->SetSlotCount(0);
    Put("FixWood", 3);
    Put("FixPotion");
    box->BindInventory(container, false, true, false, false);
    StepSeconds(1);
    EXPECT_EQ(container->UsedSlots(), 2);

    // Gives the backpack room again, so that from here on only the mode of the box can hold the
    // items back.
    hero->backpack->SetSlotCount(10);
    box->BindInventory(container, false, true, true, true);
    StepSeconds(1);
    EXPECT_EQ(container->UsedSlots(), 2) << "the discard box";
    EXPECT_TRUE(box->GetNode()->Find("Tools/AutoLoot")->IsActiveSelf()) << "its switch is shown all the same";

    box->BindInventory(container, true, false, false, false);
    StepSeconds(1);
    EXPECT_EQ(container->UsedSlots(), 2) << "the warehouse";
    EXPECT_FALSE(box->GetNode()->Find("Tools/AutoLoot")->IsActiveSelf());
}

TEST_F(AutoLootTest, TheSwitchesAndTheFilterRowsEditTheHerosSettings)
{
    Unlock({AdUnlockType::AutoPickup, AdUnlockType::AutoSell});
    // Clears the type filters, so that no filter is set at first and the button reads 设置. It reads
    // 已设置 once one is.
    for (const ItemType type : EnumValues<ItemType>())
        hero->autoSellSettings->SetItemTypeState(type, AutoSellFilterState::None);
    Put("FixWood");
    box->BindInventory(container, false, true, false, false);
    const Ref<Node> tools = box->GetNode()->Find("Tools");
    EXPECT_EQ(tools->Find("AutoLoot/Text")->Get<Label>()->GetText(), "自动:关");
    tools->Find("AutoLoot")->Get<Button>()->onClick();
    EXPECT_TRUE(hero->autoLoot);
    EXPECT_EQ(tools->Find("AutoLoot/Text")->Get<Label>()->GetText(), "自动:开");

    EXPECT_EQ(tools->Find("AutoSell/Text")->Get<Label>()->GetText(), "设置");
    tools->Find("AutoSell")->Get<Button>()->onClick();
    const Ref<Node> panel = box->GetNode()->Find("AutoSellPanel");
    ASSERT_TRUE(panel->IsActiveSelf());
    const auto& rows = box->AutoSellFilterItems();
    // The rows run through the qualities, then the item types from row 7 and the equipment slots
    // from row 10, as the labels below sample.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0].gameObject->GetInChildren<Label>()->GetText(), "普通");
    EXPECT_EQ(rows[7].gameObject->GetInChildren<Label>()->GetText(), "资源");
    EXPECT_EQ(rows[10].gameObject->GetInChildren<Label>()->GetText(), "左手");

    const Ref<Button> normal = rows[0].gameObject->Get<Button>();
    const Ref<Image> background = rows[0].background;
    const Ref<Node> mark = rows[0].iconImage->GetNode();
    // This local type hides the fixture's Step() for the rest of the test.
    struct Step {
        AutoSellFilterState state;
        Color tint;
        bool marked;
    };
    // Clicks lead from None to Include, to Exclude and back to None, so three of them end where
    // they began. The mark is hidden only for None.
    for (const Step& step : {Step{AutoSellFilterState::Include, {0.2f, 0.6f, 0.2f, 1}, true},
                             Step{AutoSellFilterState::Exclude, {0.6f, 0.2f, 0.2f, 1}, true},
                             Step{AutoSellFilterState::None, {0.3f, 0.3f, 0.3f, 1}, false}}) {
        normal->onClick();
        EXPECT_EQ(hero->autoSellSettings->GetQualityState(BlueprintQuality::Normal), step.state);
        EXPECT_EQ(background->GetColor(), step.tint);
        EXPECT_EQ(mark->IsActiveSelf(), step.marked);
    }
    // A fourth click leaves the row on Include, so that one filter is set when the panel closes
    // and the row is green when it opens again.
    normal->onClick();
    box->GetNode()->Find("AutoSellPanel/Close")->Get<Button>()->onClick();
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_EQ(tools->Find("AutoSell/Text")->Get<Label>()->GetText(), "已设置");

    // Opened again, the rows are the same ones, drawn from the settings.
    tools->Find("AutoSell")->Get<Button>()->onClick();
    EXPECT_EQ(box->AutoSellFilterItems().size(), 20u);
    EXPECT_EQ(rows[0].background->GetColor(), Color(0.2f, 0.6f, 0.2f, 1));
}

/// The box view beside the real inventory screen, opened, which counts the closes asked of it.
class BoxAutoCloseTest : public BoxInventoryUITest {
protected:
    void SetUp() override
    {
        BoxInventoryUITest::SetUp();
        // Brings the inventory screen into being; a frame passes before it is looked up and
        // opened.
        InventoryCanvas::GetSingleton(nullptr);
        Step();
        ASSERT_TRUE(Screen());
        Screen()->Open(CanvasType::FullPanel, false);
        Step();
        // Attached after the screen has opened, so that closes counts only what the tests cause.
        // The callback writes into the fixture, which has to outlive it.
        Screen()->closeOnceCallback = Action::Unowned([this] { ++closes; });
    }

    static Ref<InventoryCanvas> Screen() { return BaseCanvas::Loaded<InventoryCanvas>(); }

    /// Picks the box's first item up as a double click does.
    void TakeFirst()
    {
        const auto& slots = box->Slots();
        // Skips empty cells, so the first item is found even when it is not in the first cell.
        const auto first = std::ranges::find_if(slots, [](const auto& slot) { return slot->cachedItem() != nullptr; });
        ASSERT_NE(first, slots.end());
        box->OnItemDoubleClick(**first);
    }

    int closes = 0;
};

TEST_F(BoxAutoCloseTest, TakingTheLastItemClosesTheScreenATenthOfASecondLater)
{
    Put("FixWood", 2);
    Put("FixOre");
    box->BindInventory(container, false, true, false, false);
    TakeFirst();
    // Five times the closing delay, so a close asked for too early would show.
    StepSeconds(0.5f);
    EXPECT_EQ(closes, 0) << "one item is left";

    TakeFirst();
    EXPECT_TRUE(container->items.empty());
    StepSeconds(0.05f);
    EXPECT_EQ(closes, 0) << "not before a tenth of a second";
    // 0.05 and then 0.1 more seconds put the two looks on either side of the tenth of a second.
    StepSeconds(0.1f);
    EXPECT_EQ(closes, 1);
}

TEST_F(BoxAutoCloseTest, TheDiscardBoxStaysOpenAndSoDoesABoxRefilledMeanwhile)
{
    Put("FixWood", 2);
    box->BindInventory(container, false, true, true, true);
    TakeFirst();
    StepSeconds(0.5f);
    EXPECT_EQ(closes, 0) << "the discard box prevents it";

    Put("FixWood", 2);
    // Binding again leaves the discard mode, so this time taking the last item does ask for a
    // close.
    box->BindInventory(container, false, true, false, false);
    TakeFirst();
    // Added before the delay has run out. The box is looked at again at its end, and the ore found
    // there calls the close off.
    container->AddItem(Make("FixOre"));
    StepSeconds(0.5f);
    EXPECT_EQ(closes, 0) << "the second look finds it no longer empty";

    // Asked again once it is empty, it closes.
    container->RemoveItem(Def("FixOre"), 1);
    // The ore was removed from the container and not picked up through the view, so the check is
    // asked for by hand.
    box->CheckAutoClose();
    StepSeconds(0.2f);
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace ringpath::game
