/*
 * Drives the inventory screen with simulated pointer input and checks both what it shows and what
 * happens to the items in the hero's containers and in an opened box. Show hands the containers to
 * the screen and lets it settle; CellOf then finds the view node for an item, and clicks or Drag
 * act on it. Results are read from the containers themselves, from the views and toast lines, and
 * from whether a confirmation to destroy was raised.
 */
#include "../InventoryScreenFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layouts.h"
#include "game/items/DurabilitySystem.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"
#include "game/presentation/screens/ConfirmCanvas.h"
#include "game/presentation/screens/PopMsgPanel.h"
#include "support/fixtures/FixtureScreens.h"

namespace ringpath::game {
namespace {

/// The inventory screen from its real template, over the hero of the fixture, driven by the pointer as a player
/// drives it.
class InventoryScreenTest : public InventoryScreenFixture {
protected:
    // Looked up anew on every call instead of being kept; the four accessors below go through it,
    // so they need the inventory screen to be loaded.
    static Ref<InventoryCanvas> Canvas() { return BaseCanvas::Loaded<InventoryCanvas>(); }
    static Ref<InventoryPanel> Panel() { return Canvas()->inventoryPanel; }
    static Ref<BoxInventoryUI> BoxView() { return Panel()->leftInventory; }
    static Ref<HeroBackInventoryUI> BackpackView() { return Panel()->heroBackInventory; }
    static Ref<HeroInventoryUI> EquipmentView() { return Panel()->heroEquipmentInventory; }

    /// Opens the screen as a loot box does, or with the hero's own containers only.
    void Show(std::shared_ptr<Inventory> left = nullptr, InventoryPanelArgs flags = {})
    {
        flags.leftInventory = std::move(left);
        flags.backpack = hero->backpack;
        flags.equipment = hero->equipment;
        Canvas()->Open(CanvasType::FullPanel, false);
        Canvas()->ShowInventory(flags);
        Step();
        StepSeconds(0.5f);
    }

    static Ref<Node> CellOf(const InventoryUI& view, const ItemInstance* item)
    {
        // An item the view does not show gives a null node, so a caller must see to it that the
        // item is on display before using the node's position.
        const std::shared_ptr<UIItemSlot> slot = view.FindSlot(item);
        return slot && slot->uiMono ? slot->uiMono->GetNode() : Ref<Node>();
    }

    void MoveTo(Vector2 point)
    {
        Input::Post(raw::PointerMove{point});
        Step();
    }

    /// Presses over one point and lets go over the other, gliding there, and lets the drag's end run.
    void Drag(Vector2 from, Vector2 to, const std::function<void()>& beforeRelease = nullptr)
    {
        // The pointer must stand over the start before the button goes down, or the press would
        // land wherever the last gesture ended.
        MoveTo(from);
        Input::Post(raw::ButtonChange{PointerButton::Primary, true});
        Step();
        // Four equal moves with the button held: from x = 100 to x = 500 they stop at 200, 300,
        // 400 and 500, the last on the target.
        for (int i = 1; i <= 4; ++i)
            MoveTo(glm::mix(from, to, static_cast<float>(i) / 4));
        // Runs with the button still down and the pointer already at the target, which lets a test
        // close the screen in the middle of a drag.
        if (beforeRelease)
            beforeRelease();
        Input::Post(raw::ButtonChange{PointerButton::Primary, false});
        Step(3);
    }

    static std::vector<std::string> Toasts()
    {
        std::vector<std::string> texts;
        // Lines not shown at the moment are skipped, so a message that has gone away no longer
        // counts; the order is that of the child nodes.
        for (const Ref<Node>& line : PopMsgPanel::Singleton()->GetNode()->Find("Lines")->Children())
            if (line->IsActiveSelf())
                texts.push_back(line->GetInChildren<Label>()->GetText());
        return texts;
    }

    /// A point of the upper screen where no view lies.
    static constexpr Vector2 EmptySpace{540, 1850};
};

TEST_F(InventoryScreenTest, TheFirstCloseShutsOnlyTheBoxAndTheSecondTheScreenUnlessOneCloseShutsAll)
{
    auto box = std::make_shared<Inventory>("箱子", 100, 6);
    box->AddItem(Make("FixWood", 3));
    int callbacks = 0;
    Show(box, {.isLootMode = true});
    Canvas()->closeOnceCallback = Action::Unowned([&] { ++callbacks; });
    EXPECT_TRUE(BoxView()->GetNode()->IsActive());
    EXPECT_TRUE(Canvas()->bgCanvasGroup->GetNode()->IsActive());

    Canvas()->Close(false);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Canvas()->IsOpen());
    EXPECT_FALSE(BoxView()->GetNode()->IsActive());
    EXPECT_TRUE(BackpackView()->GetNode()->IsActive());
    EXPECT_FALSE(Canvas()->bgCanvasGroup->GetNode()->IsActive()) << "no background on a map without a container";
    Canvas()->Close(false);
    EXPECT_FALSE(Canvas()->IsOpen());

    Show(box, {.isLootMode = true, .preventAutoClose = true, .closeAllAtOnce = true, .disableAutoPickup = true});
    Canvas()->Close(false);
    EXPECT_FALSE(Canvas()->IsOpen()) << "the discard box closes everything at once";
}

TEST_F(InventoryScreenTest, TheBoxWearsItsContainersNameOnATabAboveItsCells)
{
    struct Case {
        const char *container, *title;
    };
    // Some fixed names are translated, a count such as x3 is cut off, and the rest stay: 元素宝箱 is
    // kept whole, and Boss x keeps its x, as no number follows it. Only the first entry spells out
    // Case, since the list's element type is deduced from it.
    for (const auto [container, title] : {Case{"战利品", "战利品"},
                                          {"WeaponBox", "武器箱"},
                                          {"ItemBox", "宝箱"},
                                          {"铜矿脉 x3", "铜矿脉"},
                                          {"元素宝箱", "元素宝箱"},
                                          {"Boss x", "Boss x"}}) {
        auto box = std::make_shared<Inventory>(container, 100, 6);
        box->AddItem(Make("FixWood", 3));
        Show(box, {.isLootMode = true});
        const Ref<Label> tab = BoxView()->titleText;
        ASSERT_TRUE(tab) << container;
        EXPECT_TRUE(tab->GetNode()->IsActive()) << container;
        EXPECT_EQ(tab->GetText(), title) << container;
        // The label's parent is measured, not the label, because it is the plaque as a whole that
        // must not overlap the first cell.
        const Rect plaque = tab->GetNode()->Parent()->Get<RectTransform>()->ScreenRect();
        const Rect cell = CellOf(*BoxView(), box->items.front().get())->Get<RectTransform>()->ScreenRect();
        EXPECT_TRUE(plaque.Intersection(cell).IsEmpty()) << container << ": the tab covers the first cell";
        Canvas()->Close(false);
        Canvas()->Close(false);
    }
}

TEST_F(InventoryScreenTest, ADoubleClickMovesIntoTheBoxBesideTheBackpackOrElsePutsEquipmentOn)
{
    const ItemPtr sword = Carry("FixSword");
    auto box = std::make_shared<Inventory>("箱子", 100, 6);
    Show(box, {.isLootMode = true});
    PointerDispatcher::Click(CellOf(*BackpackView(), sword.get()));
    // No time is stepped here between the clicks, so the two count as one double click; with a box
    // open that sends the sword there.
    PointerDispatcher::Click(CellOf(*BackpackView(), sword.get()));
    EXPECT_EQ(box->UsedSlots(), 1);
    EXPECT_FALSE(hero->backpack->Contains(sword.get()));

    // Shuts the box and leaves the backpack, so the next double click has no container to move
    // into and puts the helmet on instead.
    Canvas()->Close(false);
    const ItemPtr helmet = Carry("FixHelmet");
    // The helmet came in while the screen was open; the view is told to refresh so that CellOf
    // finds a cell for it.
    BackpackView()->RefreshFast();
    StepSeconds(0.5f);
    PointerDispatcher::Click(CellOf(*BackpackView(), helmet.get()));
    PointerDispatcher::Click(CellOf(*BackpackView(), helmet.get()));
    EXPECT_EQ(hero->equipment->GetEquippedItem(HeroSlotType::Head), helmet);
}

TEST_F(InventoryScreenTest, EmptyingABoxByDragClosesItUnlessItIsTheDiscardBox)
{
    struct Case {
        const char* box;
        bool preventAutoClose;
        bool staysOpen;
    };
    // Both kinds are opened alike but for prevent, which also serves as closeAllAtOnce; the
    // discard box is the one that must survive being emptied.
    for (const auto [name, prevent, staysOpen] : {Case{"丢弃箱", true, true}, {"宝箱", false, false}}) {
        auto box = std::make_shared<Inventory>(name, 100, 6);
        const ItemPtr wood = Make("FixWood", 2);
        box->AddItem(wood);
        Show(box,
             {.isLootMode = true, .preventAutoClose = prevent, .closeAllAtOnce = prevent, .disableAutoPickup = true});
        Drag(Centre(CellOf(*BoxView(), wood.get())), Centre(BackpackView()->GetNode()));
        StepSeconds(0.5f);
        EXPECT_EQ(box->UsedSlots(), 0) << name;
        // A loot box closes as the first close does: the backpack stays on screen.
        EXPECT_TRUE(Canvas()->IsOpen()) << name;
        EXPECT_EQ(BoxView()->GetNode()->IsActive(), staysOpen) << name;
        Canvas()->Close(false);
        Canvas()->Close(false);
        StepSeconds(0.5f);
    }
    EXPECT_EQ(hero->backpack->CountItem(Def("FixWood")), 4);
}

TEST_F(InventoryScreenTest, AFullBoxRefusesADraggedStackAndNothingIsLostOrOfferedForDestruction)
{
    // The single slot goes to a sword, which cannot take the wood into its own stack, so the drop
    // has no place at all.
    auto box = std::make_shared<Inventory>("箱子", 100, 1);
    box->AddItem(Make("FixSword"));
    const ItemPtr wood = Carry("FixWood", 4);
    Show(box, {.isLootMode = true});
    Drag(Centre(CellOf(*BackpackView(), wood.get())), Centre(BoxView()->GetNode()));
    StepSeconds(0.5f);
    EXPECT_TRUE(hero->backpack->Contains(wood.get()));
    EXPECT_EQ(wood->quantity, 4);
    EXPECT_EQ(box->UsedSlots(), 1);
    EXPECT_FALSE(DestroyAsked());
}

TEST_F(InventoryScreenTest, StoreAllCountsAStackThatLeftPartOfItselfBehindAsLeft)
{
    auto warehouse = std::make_shared<Inventory>("仓库", std::numeric_limits<float>::max(), 1);
    warehouse->AddItem(Make("FixWood", 8));
    Carry("FixWood", 5);
    Carry("FixSword");
    Show(warehouse, {.isWarehouse = true});
    BackpackView()->OnStoreAllClick();
    // The count is of stacks, not units: the wood and the sword make 2 although the wood alone
    // holds 5 units, and a stack of which anything stays behind counts as not stored.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"已入库 0 件，2 件因仓库已满无法入库"});
    // How many units fit into the warehouse's stack is left open; whatever the split, 8 + 5 = 13
    // must still exist.
    EXPECT_EQ(hero->backpack->CountItem(Def("FixWood")) + warehouse->CountItem(Def("FixWood")), 13);
}

TEST_F(InventoryScreenTest, DragsEquipAndTakeOffAndAFullBackpackOrBoxRefusesLosingNothing)
{
    const ItemPtr helmet = Carry("FixHelmet");
    Show();
    Drag(Centre(CellOf(*BackpackView(), helmet.get())), Centre(EquipmentView()->GetNode()));
    EXPECT_EQ(hero->equipment->GetEquippedItem(HeroSlotType::Head), helmet);
    EXPECT_FALSE(DestroyAsked());

    // Back into the backpack, and then refused by a full one.
    Drag(Centre(CellOf(*EquipmentView(), helmet.get())), Centre(BackpackView()->GetNode()));
    EXPECT_TRUE(hero->backpack->Contains(helmet.get()));
    Drag(Centre(CellOf(*BackpackView(), helmet.get())), Centre(EquipmentView()->GetNode()));
    hero->backpack->SetSlotCount(hero->backpack->UsedSlots());
    for (int i = 0; i < 3; ++i)
        Carry("FixPotion");
    // The limit is set to exactly what is in use, which leaves no free slot for the helmet.
    hero->backpack->SetSlotCount(hero->backpack->UsedSlots());
    BackpackView()->RefreshFast();
    Drag(Centre(CellOf(*EquipmentView(), helmet.get())), Centre(BackpackView()->GetNode()));
    EXPECT_EQ(hero->equipment->GetEquippedItem(HeroSlotType::Head), helmet);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"背包已满，无法卸下装备"});
    EXPECT_FALSE(DestroyAsked());
}

TEST_F(InventoryScreenTest, ADragEndingOnNoViewOffersToDestroyTheWholeStackAndOneWhoseScreenClosesChangesNothing)
{
    const ItemPtr wood = Carry("FixWood", 5);
    Show(nullptr, {.closeAllAtOnce = true});

    Drag(Centre(CellOf(*BackpackView(), wood.get())), EmptySpace, [] { Canvas()->Close(false); });
    Step(3);
    EXPECT_FALSE(DestroyAsked());
    EXPECT_TRUE(hero->backpack->Contains(wood.get()));
    EXPECT_EQ(wood->quantity, 5);

    // Only the box closes under a drag out of it: the box keeps its stack and nothing is offered.
    auto box = std::make_shared<Inventory>("宝箱", 100, 6);
    const ItemPtr boxWood = Make("FixWood", 3);
    box->AddItem(boxWood);
    // Without closeAllAtOnce the close during the drag shuts only the box, so the view the drag
    // came from vanishes while the screen lives on.
    Show(box, {.isLootMode = true, .disableAutoPickup = true});
    Drag(Centre(CellOf(*BoxView(), boxWood.get())), EmptySpace, [] { Canvas()->Close(false); });
    StepSeconds(0.5f);
    EXPECT_TRUE(Canvas()->IsOpen());
    // The drag must have ended even though its source view is gone, or the screen would still take
    // an item to be carried.
    EXPECT_FALSE(Canvas()->IsDragging());
    EXPECT_FALSE(DestroyAsked());
    EXPECT_TRUE(box->Contains(boxWood.get()));
    EXPECT_EQ(boxWood->quantity, 3);
    Canvas()->Close(false);
    StepSeconds(0.5f);

    Show(nullptr, {.closeAllAtOnce = true});
    Drag(Centre(CellOf(*BackpackView(), wood.get())), EmptySpace);
    StepSeconds(0.5f);
    ASSERT_TRUE(DestroyAsked());
    EXPECT_EQ(BaseCanvas::Loaded<ConfirmCanvas>()->contentText->GetText(), "确定要销毁 FixWood x5 吗？");
    BaseCanvas::Loaded<ConfirmCanvas>()->OnCancelClick();
    StepSeconds(0.5f);
    EXPECT_TRUE(hero->backpack->Contains(wood.get()));

    Drag(Centre(CellOf(*BackpackView(), wood.get())), EmptySpace);
    StepSeconds(0.5f);
    BaseCanvas::Loaded<ConfirmCanvas>()->OnConfirmClick();
    StepSeconds(0.5f);
    EXPECT_FALSE(hero->backpack->Contains(wood.get()));
}

TEST_F(InventoryScreenTest, AHelmetDroppedOnTheEquipmentSwapsWithTheWornOne)
{
    const ItemPtr worn = Make("FixHelmet");
    ASSERT_TRUE(hero->equipment->TryEquip(worn));
    const ItemPtr better = Carry("FixHelmet");
    // The two helmets share a definition; the quality marks the carried one, and the last check
    // shows it survives the swap.
    better->quality = BlueprintQuality::Rare;
    Show();
    Drag(Centre(CellOf(*BackpackView(), better.get())), Centre(EquipmentView()->GetNode()));
    EXPECT_EQ(hero->equipment->GetEquippedItem(HeroSlotType::Head), better);
    EXPECT_TRUE(hero->backpack->Contains(worn.get()));
    EXPECT_EQ(better->quality, BlueprintQuality::Rare);
}

TEST_F(InventoryScreenTest, AWornItemDraggedOntoNothingIsDestroyedAndTheBattleViewTakesNothingOff)
{
    const ItemPtr helmet = Make("FixHelmet"), ring = Make("FixRing");
    ASSERT_TRUE(hero->equipment->TryEquip(helmet) && hero->equipment->TryEquip(ring));
    Show();
    Drag(Centre(CellOf(*EquipmentView(), helmet.get())), EmptySpace);
    StepSeconds(0.5f);
    BaseCanvas::Loaded<ConfirmCanvas>()->OnConfirmClick();
    StepSeconds(0.5f);
    EXPECT_EQ(hero->equipment->GetEquippedItem(HeroSlotType::Head), nullptr);
    EXPECT_FALSE(hero->backpack->Contains(helmet.get())) << "a destroyed item does not go to the backpack";

    // While a battle runs the screen shows the equipment alone, and a double click takes nothing off.
    Canvas()->ShowInventory({.equipment = hero->equipment});
    Step();
    // No backpack was handed over this time, so its view is hidden and a double click has nowhere
    // to put the ring.
    EXPECT_FALSE(BackpackView()->GetNode()->IsActive());
    PointerDispatcher::Click(CellOf(*EquipmentView(), ring.get()));
    PointerDispatcher::Click(CellOf(*EquipmentView(), ring.get()));
    EXPECT_EQ(hero->equipment->GetEquippedItem(HeroSlotType::Ring), ring);
}

TEST_F(InventoryScreenTest, TwoClicksUnderThreeTenthsOfASecondApartAreADoubleClickAndAViewMayForbidDrags)
{
    const ItemPtr potion = Carry("FixPotion");
    Show();
    const std::shared_ptr<UIItemSlot> slot = BackpackView()->FindSlot(potion.get());
    int doubles = 0;
    struct Case {
        float gap;
        int doubles;
    };
    // The bound itself is outside: clicks 0.29 s apart make a double click, those 0.3 s apart do
    // not.
    for (const auto [gap, expected] : {Case{0.29f, 1}, {0.3f, 0}, {0.5f, 0}}) {
        doubles = 0;
        // A second's pause keeps the last click of one case from pairing with the first of the
        // next.
        StepSeconds(1);
        // Takes the place of the slot's double-click handler, so double clicks are merely counted
        // and the same slot serves all three cases.
        slot->doubleClick = Callback<void(UIItemSlot&)>::Unowned([&](UIItemSlot&) { ++doubles; });
        PointerDispatcher::Click(slot->uiMono->GetNode());
        StepSeconds(gap);
        PointerDispatcher::Click(slot->uiMono->GetNode());
        EXPECT_EQ(doubles, expected) << gap;
    }

    BackpackView()->canDrag = false;
    Drag(Centre(CellOf(*BackpackView(), potion.get())), EmptySpace);
    StepSeconds(0.5f);
    EXPECT_FALSE(DestroyAsked()) << "no drag started";
}

TEST_F(InventoryScreenTest, ACellShowsItsStackAndItsWearAgainstTheDefinition)
{
    const ItemPtr sword = Carry("FixSword");
    sword->maxDurability = 6;
    sword->currentDurability = 4.42f;
    const ItemPtr wood = Carry("FixWood", 1);
    Show();
    const Ref<UIItemSlotMono> cell = BackpackView()->FindSlot(sword.get())->uiMono;
    // The text is the current value rounded up and the item's own maximum: 4.42 of 6 reads 5|6.
    EXPECT_EQ(cell->耐久度->GetText(), "5|6");
    // Both bars are measured against the definition's maximum, which the numbers put at 10: 6 / 10
    // = 0.6 and 4.42 / 10 = 0.442. Against the item's own 6 the second would be about 0.737.
    EXPECT_FLOAT_EQ(cell->max耐久度amount->FillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(cell->耐久度amount->FillAmount(), 0.442f);
    EXPECT_EQ(cell->耐久度amount->GetColor(), (Color{1, 235.0f / 255, 4.0f / 255, 1}));
    EXPECT_FALSE(cell->count->GetNode()->IsActiveSelf()) << "a sword does not stack";
    const Ref<UIItemSlotMono> woodCell = BackpackView()->FindSlot(wood.get())->uiMono;
    EXPECT_TRUE(woodCell->count->GetNode()->IsActiveSelf());
    EXPECT_EQ(woodCell->count->GetText(), "1");
}

TEST_F(InventoryScreenTest, TheEquipmentShowsElevenSlotsInOrderAndItsInsetShrinksOnNarrowScreens)
{
    Show();
    Step();
    const auto& placeholders = EquipmentView()->BottomSlots();
    ASSERT_EQ(placeholders.size(), 11u);
    EXPECT_EQ(placeholders.front()->Name(), "BottomSlot_LeftHand");
    EXPECT_EQ(placeholders.back()->Name(), "BottomSlot_Rune2");
    ASSERT_TRUE(hero->equipment->EnableSlot(HeroSlotType::RightHand2));
    // Enabling the slot changes the list without reopening the screen, and the new one takes its
    // place in the order, third, instead of being appended.
    EXPECT_EQ(EquipmentView()->BottomSlots()[2]->Name(), "BottomSlot_RightHand2");
    // The pairs fit 10 + width / 40: 0 gives 10, 400 gives 20, 600 gives 25, and 810 gives 30.25,
    // expected as 30.
    for (auto [width, inset] : {std::pair{600.0f, 25}, {400.0f, 20}, {810.0f, 30}, {0.0f, 10}})
        EXPECT_EQ(EquipmentView()->PaddingFor(width), inset) << width;
}

TEST_F(InventoryScreenTest, WearPastAThresholdIsAnnouncedUnlessTheBackpackIsOpen)
{
    const ItemPtr helmet = Make("FixHelmet");
    ASSERT_TRUE(hero->equipment->TryEquip(helmet));
    helmet->currentDurability = 0;
    DurabilitySystem::OnEquipmentDamaged(*hero->equipment, HeroSlotType::Head, *helmet);
    Step();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"⚠️ FixHelmet 已损坏"});
    // Time for the first message to go away, so that the empty list at the end means no second one
    // appeared.
    StepSeconds(3);
    Show();
    DurabilitySystem::OnEquipmentDamaged(*hero->equipment, HeroSlotType::Head, *helmet);
    Step();
    EXPECT_TRUE(Toasts().empty());
}

/// With the fixture screens laid over the content: a screen of the inventory's kind that registers itself, as the
/// warehouse screen does.
class ActiveInventoryScreenTest : public InventoryScreenTest {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp, so the folder is in options by
    // the time SetUp begins.
    ActiveInventoryScreenTest() { options.contentFolders.push_back(RINGPATH_SOURCE_DIR "/tests/play/screens"); }
};

TEST_F(ActiveInventoryScreenTest, WhileAnotherInventoryScreenIsOpenAndRegisteredEveryViewWorksWithIt)
{
    BaseCanvas::GetSingleton<FixtureMainPanel>(nullptr);
    Step();
    const Ref<FixtureMainPanel> other = BaseCanvas::Loaded<FixtureMainPanel>();
    ASSERT_TRUE(other);
    other->Open(CanvasType::FullPanel, false);
    StepSeconds(0.5f);
    InventoryCanvas::SetActiveCanvas(other);
    Ref<InventoryCanvas> given;
    InventoryCanvas::GetSingleton(
        Callback<void(Ref<InventoryCanvas>)>::Unowned([&](Ref<InventoryCanvas> screen) { given = screen; }));
    // No time is stepped between the call and this check, so the callback must have run before
    // GetSingleton returned.
    EXPECT_EQ(given, Ref<InventoryCanvas>(other));
    EXPECT_EQ(InventoryCanvas::ActiveCanvas(), Ref<InventoryCanvas>(other));

    InventoryCanvas::ClearActiveCanvas(Canvas());
    EXPECT_EQ(InventoryCanvas::ActiveCanvas(), Ref<InventoryCanvas>(other)) << "only the registered one unregisters";
    InventoryCanvas::ClearActiveCanvas(other);
    // With nothing registered, the answer falls back to the ordinary inventory screen.
    EXPECT_EQ(InventoryCanvas::ActiveCanvas(), Canvas());
}

} // namespace
} // namespace ringpath::game
