/*
 * Checks the two actions that an item cell offers according to where it lies: backpack, equipment,
 * quickbar or box. ItemSlotActions works out the source of a cell and then builds a pair of
 * labelled actions from the item, the read-only flag of the view and the warehouse mode of the
 * screen. The tests compare the labels and then call the actions directly, without opening a menu.
 * Sales and destruction from the backpack go through a dialog, which Confirm answers.
 */
#include "InventoryScreenFixture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Label.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/items/screens/ItemSlotActions.h"
#include "game/items/screens/QuickbarUI.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"

namespace ringpath::game {
namespace {

/// The menus that the cells of the real inventory screen offer, over the fixture hero.
class SlotActionMenuTest : public InventoryScreenFixture {
protected:
    std::shared_ptr<UIItemSlot> BackpackSlot(const ItemInstance* item) const
    {
        return canvas->inventoryPanel->heroBackInventory->FindSlot(item);
    }

    /// The two labels that a cell's menu offers, empty where a half is missing.
    static std::pair<std::string, std::string> Labels(const std::shared_ptr<UIItemSlot>& slot)
    {
        // The pair is built anew on each call, so a test can change the screen's state and ask the
        // same cell again.
        const ItemActionPair pair =
            ItemSlotActions::GetActionForSourceType(*slot, ItemSlotActions::GetSourceType(slot.get()));
        return {pair.action1 ? pair.label1 : "", pair.action2 ? pair.label2 : ""};
    }

    void Confirm()
    {
        // The first wait lets the dialog open before it is answered, the second lets it close and
        // the confirmed action finish.
        StepSeconds(0.5f);
        ASSERT_TRUE(Dialog() && Dialog()->IsOpen());
        Dialog()->OnConfirmClick();
        StepSeconds(0.5f);
    }

    int Coins() const { return hero->backpack->CountItem(Def("钱币")); }
};

TEST_F(SlotActionMenuTest, ABackpackCellSellsAndThenEquipsEatsOrDestroysByKind)
{
    const auto sword = Carry("FixSword");
    const auto bread = Carry("FixBread", 7);
    const auto wood = Carry("FixWood", 3);
    Show();
    using Labels_ = std::pair<std::string, std::string>;
    EXPECT_EQ(ItemSlotActions::GetSourceType(BackpackSlot(bread.get()).get()), ItemSourceType::Backpack);
    EXPECT_EQ(Labels(BackpackSlot(sword.get())), (Labels_{"出售(1)", "装备"}));
    // The number in a sell label is for the whole stack: seven breads at 2 make 14. The three
    // woods below come to 3, one coin each.
    EXPECT_EQ(Labels(BackpackSlot(bread.get())), (Labels_{"出售(14)", "快捷栏"}));
    EXPECT_EQ(Labels(BackpackSlot(wood.get())), (Labels_{"出售(3)", "销毁"}));
    // Without a cell the source is None, so callers may pass null here.
    EXPECT_EQ(ItemSlotActions::GetSourceType(nullptr), ItemSourceType::None);
}

TEST_F(SlotActionMenuTest, EquipmentTakesOffUnlessReadOnlyAndTheQuickbarUses)
{
    const auto sword = Make("FixSword");
    ASSERT_TRUE(hero->equipment->TryEquip(sword));
    Show();
    const std::shared_ptr<UIItemSlot> worn = canvas->inventoryPanel->heroEquipmentInventory->FindSlot(sword.get());
    ASSERT_TRUE(worn);
    EXPECT_EQ(ItemSlotActions::GetSourceType(worn.get()), ItemSourceType::Equipment);
    EXPECT_EQ(Labels(worn), (std::pair<std::string, std::string>{"卸下", ""}));
    // The flag is read when the actions are built, so the same cell loses its action without being
    // rebuilt.
    canvas->inventoryPanel->heroEquipmentInventory->readOnly = true;
    EXPECT_EQ(Labels(worn), (std::pair<std::string, std::string>{"", ""}));

    const auto bread = Carry("FixBread");
    ASSERT_TRUE(Bar().SetSlot(0, bread));
    const Ref<QuickbarUI> view =
        Instantiate(Resources::Load<Node>("UI/QuickbarSlots"), canvas->GetNode())->Get<QuickbarUI>();
    view->BindQuickbar(hero->quickbar);
    // Quickbar cells carry the same slot type as the other views, and so go through the same
    // lookup of source and actions.
    const std::shared_ptr<UIItemSlot> cell = view->SlotObject(0)->Slot();
    EXPECT_EQ(ItemSlotActions::GetSourceType(cell.get()), ItemSourceType::Quickbar);
    EXPECT_EQ(Labels(cell).first, "使用");
}

TEST_F(SlotActionMenuTest, TheQuickbarActionFillsTheFirstFreeEntryOnce)
{
    const auto bread = Carry("FixBread");
    const auto tonic = Carry("FixTonic");
    ASSERT_TRUE(Bar().SetSlot(0, tonic));
    ItemSlotActions::TryAddToQuickbar(bread);
    // Slot 0 holds the tonic, so the search for a free entry stops at slot 1.
    EXPECT_EQ(Bar().GetSlot(1), bread);
    ItemSlotActions::TryAddToQuickbar(bread);
    // The log counts from 1, hence 2 for slot 1. The second call must not put the bread into slot
    // 2 as well.
    EXPECT_TRUE(WasLogged("物品 FixBread 已在快捷栏槽位 2"));
    EXPECT_EQ(Bar().GetSlot(2), nullptr);
    // Fills the rest of the bar. Each slot needs a stack of its own, because the bar refuses a
    // stack that it already holds.
    for (int slot = 2; slot < Quickbar::SLOT_COUNT; ++slot)
        ASSERT_TRUE(Bar().SetSlot(slot, Carry("FixJerky")));
    const auto last = Carry("FixStew");
    ItemSlotActions::TryAddToQuickbar(last);
    EXPECT_TRUE(WasLogged("快捷栏已满，无法添加物品"));
}

TEST_F(SlotActionMenuTest, SellingAndDestroyingFromTheBackpackAskFirst)
{
    const auto bread = Carry("FixBread", 5);
    const auto wood = Carry("FixWood", 3);
    Show();
    // Calling the action only opens the dialog; the sale itself hangs on the answer.
    ItemSlotActions::GetActionForSourceType(*BackpackSlot(bread.get()), ItemSourceType::Backpack).action1();
    StepSeconds(0.5f);
    // Five breads at 2 make 10, the same sum that reaches the backpack after the confirmation.
    EXPECT_EQ(Dialog()->contentText->GetText(), "确定要出售 FixBread x5 吗？\n获得 单价 2，总计 10 钱币");
    EXPECT_EQ(bread->quantity, 5) << "nothing moves before the answer";
    Confirm();
    EXPECT_FALSE(hero->backpack->Contains(bread.get()));
    EXPECT_EQ(Coins(), 10);

    ItemSlotActions::GetActionForSourceType(*BackpackSlot(wood.get()), ItemSourceType::Backpack).action2();
    StepSeconds(0.5f);
    EXPECT_EQ(Dialog()->contentText->GetText(), "确定要销毁 FixWood x3 吗？");
    Confirm();
    EXPECT_FALSE(hero->backpack->Contains(wood.get()));
    EXPECT_EQ(Coins(), 10) << "destroying pays nothing";
}

TEST_F(SlotActionMenuTest, ABoxCellSellsAtTheBoxPriceAndPicksUpOrInTheWarehouseTakesOut)
{
    const auto box = std::make_shared<Inventory>("箱子", 100, 10);
    const auto bread = Make("FixBread", 7);
    // Put in before the view is bound, so that the first refresh already finds the bread.
    box->items.push_back(bread);
    const Ref<BoxInventoryUI> view =
        Instantiate(Resources::Load<Node>("UI/BoxInventory"), canvas->GetNode())->Get<BoxInventoryUI>();
    ASSERT_TRUE(view);
    view->BindInventory(box);
    Step(3);
    const std::shared_ptr<UIItemSlot> cell = view->FindSlot(bread.get());
    ASSERT_TRUE(cell);
    EXPECT_EQ(ItemSlotActions::GetSourceType(cell.get()), ItemSourceType::BoxInventory);
    EXPECT_EQ(Labels(cell), (std::pair<std::string, std::string>{"出售(14)", "拾取"}));
    // Taken while the screen is not yet a warehouse. The action keeps the mode it was built in, so
    // calling it at the end still sells at once, although the warehouse is open by then.
    const Action sell = ItemSlotActions::GetActionForSourceType(*cell, ItemSourceType::BoxInventory).action1;

    canvas->Open(CanvasType::FullPanel, false);
    // The warehouse mode belongs to the inventory screen and not to the box view, yet it changes
    // the second label of the box's cell.
    canvas->ShowInventory({.backpack = hero->backpack, .isWarehouse = true});
    Step();
    EXPECT_EQ(Labels(cell), (std::pair<std::string, std::string>{"出售(14)", "取出"}));

    // A warehouse sale asks first; a box sale pays the unit of its menu at once.
    ItemSlotActions::GetActionForSourceType(*cell, ItemSourceType::BoxInventory).action1();
    StepSeconds(0.5f);
    EXPECT_THAT(Dialog()->contentText->GetText(), testing::HasSubstr("单价 2，总计 14"));
    // Cancelling must leave the box untouched, since the direct sale below needs the bread still
    // there.
    Dialog()->OnCancelClick();
    StepSeconds(0.5f);
    EXPECT_EQ(box->items.size(), 1u);
    sell();
    EXPECT_TRUE(box->items.empty());
    // Seven breads at 2: the coins go to the hero's backpack and not into the box that held the
    // goods.
    EXPECT_EQ(Coins(), 14);
}

} // namespace
} // namespace ringpath::game
