/*
 * Drives the quickbar view with posted mouse and key input and checks the results on the hero's
 * bar and backpack. The fixture hangs the view in the bottom bar of the inventory screen; ShowBar
 * must run before any drag, since it opens the screen and binds the view to the bar. A drag starts
 * and ends at cell centres, so the input takes the player's way through the screen.
 */
#include "game/items/screens/QuickbarUI.h"

#include "InventoryScreenFixture.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Label.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"

namespace ringpath::game {
namespace {

/// The quickbar view of the real inventory screen, bound to the fixture hero's quickbar.
class QuickbarUITest : public InventoryScreenFixture {
protected:
    void SetUp() override
    {
        InventoryScreenFixture::SetUp();
        const Ref<Node> bar = canvas->GetNode()->Find("root/Panel/Bottom/Bar");
        ASSERT_TRUE(bar);
        view = Instantiate(Resources::Load<Node>("UI/QuickbarSlots"), bar)->Get<QuickbarUI>();
    }

    void ShowBar()
    {
        Show(true);
        // Bound only after the screen is shown, then given a frame, before the tests read or aim
        // at the cells.
        View()->BindQuickbar(hero->quickbar);
        Step();
    }

    Ref<QuickbarUI> View() const { return view; }

    Vector2 BarCell(int index) const { return Centre(View()->SlotObject(index)->GetNode()); }
    Vector2 BackpackCell(const ItemInstance* item) const
    {
        return Centre(canvas->inventoryPanel->heroBackInventory->FindSlot(item)->uiMono->GetNode());
    }

    // The pointer moves to the start before the button goes down, so that the press lands on the
    // source cell. Three frames after the release leave time for the drop to be handled.
    void Drag(Vector2 from, Vector2 to)
    {
        Input::Post(raw::PointerMove{from});
        Input::Post(raw::ButtonChange{PointerButton::Primary, true});
        Step();
        // Covers the way in quarters with a frame for each, so that the screen sees a moving
        // pointer and not one jump.
        for (float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
            Input::Post(raw::PointerMove{glm::mix(from, to, share)});
            Step();
        }
        Input::Post(raw::ButtonChange{PointerButton::Primary, false});
        Step(3);
    }

    // The press and the release get a frame each; posted together, they could pass within one
    // frame.
    void PressKey(Key key)
    {
        Input::Post(raw::KeyChange{key, true});
        Step();
        Input::Post(raw::KeyChange{key, false});
        Step();
    }

    Ref<QuickbarUI> view;
};

TEST_F(QuickbarUITest, CellsShowTheBarAndTheDigitKeysUseItWhileItIsShown)
{
    const auto bread = Carry("FixBread", 3);
    ASSERT_TRUE(Bar().SetSlot(2, bread));
    ShowBar();
    EXPECT_EQ(View()->SlotObject(2)->GetBoundItem(), bread);
    EXPECT_EQ(View()->SlotObject(0)->GetBoundItem(), nullptr);
    for (int index = 0; index < QuickbarUI::SLOT_COUNT; ++index)
        EXPECT_EQ(View()->SlotObject(index)->GetNode()->Find("Key")->Get<Label>()->GetText(),
                  std::to_string(index + 1));

    // The digits count from 1 as the labels do, so Digit3 uses slot 2.
    PressKey(Key::Digit3);
    EXPECT_EQ(bread->quantity, 2);
    EXPECT_FLOAT_EQ(Health(), 70);
    PressKey(Key::Digit1);
    EXPECT_FLOAT_EQ(Health(), 70) << "slot 0 is empty";

    canvas->Close(false);
    // Gives the screen half a second to close before the key is tried again.
    StepSeconds(0.5f);
    PressKey(Key::Digit3);
    EXPECT_EQ(bread->quantity, 2) << "the keys rest while the screen is closed";
}

TEST_F(QuickbarUITest, OnlyConsumablesFromTheBackpackGoOntoTheBar)
{
    const auto sword = Carry("FixSword");
    const auto bread = Carry("FixBread", 2);
    ShowBar();
    Drag(BackpackCell(sword.get()), BarCell(1));
    EXPECT_EQ(Bar().GetSlot(1), nullptr);
    EXPECT_TRUE(hero->backpack->Contains(sword.get()));
    EXPECT_TRUE(WasLogged("ShowMsg: 只有消耗品可以设置到快捷栏"));
    EXPECT_FALSE(DestroyAsked());

    Drag(BackpackCell(bread.get()), BarCell(3));
    EXPECT_EQ(Bar().GetSlot(3), bread);
    EXPECT_EQ(View()->SlotObject(3)->GetBoundItem(), bread);
    // The drop only makes the bar refer to the bread; the stack itself stays in the backpack.
    EXPECT_TRUE(hero->backpack->Contains(bread.get()));
    EXPECT_FALSE(DestroyAsked());
}

TEST_F(QuickbarUITest, DraggingAlongTheBarMovesAnEntryAndADuplicateIsRefused)
{
    const auto bread = Carry("FixBread", 2);
    const auto tonic = Carry("FixTonic", 2);
    ASSERT_TRUE(Bar().SetSlot(0, bread));
    ASSERT_TRUE(Bar().SetSlot(3, tonic));
    ShowBar();
    Drag(BarCell(0), BarCell(3));
    EXPECT_EQ(Bar().GetSlot(0), nullptr);
    // The bread replaces the tonic. The two are not swapped, which is why slot 0 ends up empty.
    EXPECT_EQ(Bar().GetSlot(3), bread);
    EXPECT_TRUE(hero->backpack->Contains(tonic.get())) << "what the target held stays in the backpack";

    Drag(BackpackCell(bread.get()), BarCell(4));
    EXPECT_EQ(Bar().GetSlot(4), nullptr);
    EXPECT_EQ(Bar().GetSlot(3), bread);
    // The log counts slots from 1, so slot 3 is reported as 4. A stack from the backpack does not
    // move an entry that the bar already has.
    EXPECT_TRUE(WasLogged("物品 FixBread 已在快捷栏槽位 4"));
    EXPECT_FALSE(DestroyAsked());
}

} // namespace
} // namespace ringpath::game
