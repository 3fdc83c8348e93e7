#include "game/items/screens/BoxVirtualScroll.h"

#include "../ItemFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Grid.h"
#include "engine/ui/layout/Layouts.h"
#include "game/items/Inventory.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"

#include <set>

namespace ringpath::game {
namespace {

/// A box view 400 x 300 whose grid has cells of 75, spacing 10, and padding 7 at the sides and 5 at the top: four
/// columns, rows of 85, five rows in sight.
class BoxVirtualScrollTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        Screen::SetSize({1080, 1920});
        const Ref<Node> canvas = Instantiate(Resources::Load<Node>("widgets/canvas"));
        const Ref<Node> view = Spawn(R"(
RectTransform: {size: [400, 300]}
BoxInventoryUI: {content: Grid/Content, slotTemplate: Grid/Content/Cell, scrollRect: Grid, bufferRows: 2}
children:
  - name: Grid
    RectTransform: {anchor: fill}
    ClipRect: {}
    ScrollView: {content: Content, inertia: false}
    children:
      - name: Content
        RectTransform: {anchor: top-stretch, pivot: [0.5, 1], size: [0, 0]}
        Grid: {cell: [75, 75], spacing: 10, padding: [7, 5, 7, 5], align: top}
        SizeFitter: {height: true}
        children:
          - {name: Cell, use: UI/ItemSlot, with: {size: 75}}
)",
                                     canvas);
        box = view->Get<BoxInventoryUI>();
        content = view->Find("Grid/Content")->Get<RectTransform>();
        scroll = view->Find("Grid")->Get<ScrollView>();
        Layouts::RebuildAll();
    }

    /// A warehouse of swords, each its own entry, and of `wood` entries of wood after them.
    std::shared_ptr<Inventory> Warehouse(int swords, int wood = 0)
    {
        auto warehouse = std::make_shared<Inventory>("仓库", 1000, 100);
        for (int i = 0; i < swords; ++i)
            warehouse->items.push_back(Make("FixSword"));
        for (int i = 0; i < wood; ++i)
            warehouse->items.push_back(Make("FixWood"));
        return warehouse;
    }

    std::vector<int> WindowIndices() const
    {
        std::vector<int> indices;
        for (const auto& [index, slot] : box->VirtualScroll().VisibleSlots())
            indices.push_back(index);
        return indices;
    }

    static std::vector<int> Range(int first, int end)
    {
        std::vector<int> indices;
        for (int i = first; i < end; ++i)
            indices.push_back(i);
        return indices;
    }

    /// Every cell of the window shows the entry of its index, and stands at that entry's place in the grid.
    void ExpectWindowBoundTo(const ItemList& items) const
    {
        for (const auto& [index, slot] : box->VirtualScroll().VisibleSlots()) {
            ASSERT_LT(index, static_cast<int>(items.size()));
            EXPECT_EQ(slot->cachedItem(), items[static_cast<std::size_t>(index)]) << index;
            const RectTransform& rect = *slot->uiMono->GetNode()->Get<RectTransform>();
            EXPECT_EQ(rect.AnchoredPosition(), Vector2(7 + 85 * (index % 4), -(5 + 85 * static_cast<float>(index / 4))))
                << index;
            EXPECT_EQ(rect.Size(), Vector2(75));
            EXPECT_TRUE(slot->uiMono->GetNode()->IsActiveSelf());
        }
    }

    /// Moves the content so that its top stands `y` above the viewport's, as a drag would.
    void ScrollTo(float y) const
    {
        const float room = content->Height() - 300;
        scroll->SetVerticalPosition(1 - y / room);
    }

    Ref<BoxInventoryUI> box;
    Ref<RectTransform> content;
    Ref<ScrollView> scroll;
};

TEST_F(BoxVirtualScrollTest, FiftyEntriesOrMoreAreShownInAWindow)
{
    box->BindInventory(Warehouse(49));
    EXPECT_FALSE(box->UsesVirtualScroll());
    EXPECT_TRUE(box->VirtualScroll().VisibleSlots().empty());

    box->BindInventory(Warehouse(50));
    EXPECT_TRUE(box->UsesVirtualScroll());
    EXPECT_EQ(box->VirtualScroll().Columns(), 4);
    EXPECT_EQ(box->VirtualScroll().VisibleRows(), 5);
    EXPECT_FALSE(content->GetNode()->Get<Grid>()->IsEnabled()) << "the grid's own layout is off meanwhile";
}

TEST_F(BoxVirtualScrollTest, TheWindowCoversTheRowsInSightAndTwoMoreEachSide)
{
    const std::shared_ptr<Inventory> warehouse = Warehouse(60);
    box->BindInventory(warehouse);
    EXPECT_FLOAT_EQ(content->Height(), 5 + 85 * 15);
    EXPECT_EQ(WindowIndices(), Range(0, 36)) << "rows 0 to 8 at the top";
    ExpectWindowBoundTo(warehouse->items);
    const int created = box->VirtualScroll().CreatedSlots();
    EXPECT_EQ(created, 36);

    // First row in sight 3: rows 1 to 9. Row 0's cells went to the pool, and row 9 took them.
    ScrollTo(260);
    EXPECT_EQ(WindowIndices(), Range(4, 40));
    ExpectWindowBoundTo(warehouse->items);
    EXPECT_EQ(box->VirtualScroll().CreatedSlots(), created);
    EXPECT_EQ(box->VirtualScroll().PooledSlots(), 0);

    // Less than 5 units from the last refresh changes nothing, though row 4 is the first in sight at 346.
    ScrollTo(342);
    EXPECT_EQ(WindowIndices(), Range(4, 40));
    ScrollTo(346);
    EXPECT_EQ(WindowIndices(), Range(4, 40));
    ScrollTo(348);
    EXPECT_EQ(WindowIndices(), Range(8, 44));
    ExpectWindowBoundTo(warehouse->items);
}

TEST_F(BoxVirtualScrollTest, TheWindowFollowsTheContainerAndTheFilters)
{
    const std::shared_ptr<Inventory> warehouse = Warehouse(3, 57);
    box->BindInventory(warehouse, true, false, false, false);
    ASSERT_TRUE(box->UsesVirtualScroll());

    // A removed entry moves every later one a cell back.
    warehouse->RemoveItemInstance(warehouse->items[1], 1);
    ExpectWindowBoundTo(warehouse->items);
    EXPECT_EQ(WindowIndices(), Range(0, 36));
    warehouse->AddItem(Make("FixHelmet"));
    ExpectWindowBoundTo(warehouse->items);

    // The equipment tab leaves the two swords and the helmet: the content shrinks to the viewport.
    box->OnCategoryClicked("装备");
    EXPECT_EQ(WindowIndices(), Range(0, 3));
    ExpectWindowBoundTo(box->GetFilteredItems());
    EXPECT_FLOAT_EQ(content->Height(), 300);
    EXPECT_EQ(box->VirtualScroll().PooledSlots(), 33);
}

TEST_F(BoxVirtualScrollTest, LeavingTheWindowHidesItsCellsAndGivesTheGridItsLayoutBack)
{
    box->BindInventory(Warehouse(60));
    box->BindInventory(Warehouse(5));
    EXPECT_FALSE(box->UsesVirtualScroll());
    EXPECT_TRUE(content->GetNode()->Get<Grid>()->IsEnabled());
    int shown = 0;
    for (const Ref<Node>& cell : content->GetNode()->Children())
        shown += cell->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(box->Slots().size())) << "only the classic cells take a place";

    // A long list again reuses the cells it made, and so does one bound straight over a filtered one.
    box->BindInventory(Warehouse(3, 57), true, false, false, false);
    EXPECT_EQ(box->VirtualScroll().CreatedSlots(), 36);
    box->OnCategoryClicked("装备");
    const std::shared_ptr<Inventory> next = Warehouse(60);
    box->BindInventory(next);
    EXPECT_EQ(WindowIndices(), Range(0, 36));
    ExpectWindowBoundTo(next->items);
    std::set<const UIItemSlotMono*> cells;
    for (const auto& [index, slot] : box->VirtualScroll().VisibleSlots())
        cells.insert(slot->uiMono.Get());
    EXPECT_EQ(cells.size(), 36u) << "no cell serves two entries";
    EXPECT_EQ(box->VirtualScroll().CreatedSlots(), 36);
}

} // namespace
} // namespace ringpath::game
