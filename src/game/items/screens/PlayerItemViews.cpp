/*
 * Switches between three inventory views and wires the shown one to the caller's handlers. Show
 * first unbinds all three, then sets which nodes are active, then binds the view of the chosen
 * tab. Refresh and Unbind go over every view present, whichever tab is shown. ScaleTab stands
 * apart and only styles a tab button.
 */
#include "game/items/screens/PlayerItemViews.h"

#include "engine/scene/Node.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/presentation/juice/JuicyButton.h"

namespace ringpath::game {
namespace {

constexpr float SelectedTabScale = 1.15f;

// Without an inventory the view stays unbound, though Show has already made its node active. The
// handlers are set before BindInventory, so they are in place by the time the view has items.
void BindView(Ref<InventoryUI> view, std::shared_ptr<Inventory> inventory, const PlayerItemViews::Handlers& handlers)
{
    if (!view || !inventory)
        return;
    view->canDrag = false;
    view->OnItemClicked = handlers.onItemClicked;
    view->OnShowTooltip = handlers.onShowTooltip;
    view->OnHideTooltip = handlers.onHideTooltip;
    view->BindInventory(std::move(inventory));
}

void UnbindView(Ref<InventoryUI> view)
{
    if (!view)
        return;
    view->UnbindInventory();
    view->OnItemClicked = nullptr;
    view->OnShowTooltip = nullptr;
    view->OnHideTooltip = nullptr;
}

void RefreshView(Ref<InventoryUI> view)
{
    if (view && view->inventory)
        view->RefreshUI();
}

} // namespace

// A tab outside 0 to 2 hides the views and binds none. For tab 1 only warehouseItems is used; the
// other two inventories are dropped.
void PlayerItemViews::Show(int tab, std::shared_ptr<Inventory> backpackItems, std::shared_ptr<Inventory> warehouseItems,
                           std::shared_ptr<Inventory> equipmentItems, const Handlers& handlers) const
{
    Unbind();
    if (backpack)
        backpack->GetNode()->SetActive(tab == 0);
    // With a parent present only the parent is switched, and the view's own active state is left
    // alone.
    if (warehouse)
        (warehouseParent ? Ref<Node>(warehouseParent) : warehouse->GetNode())->SetActive(tab == 1);
    if (equipment)
        equipment->GetNode()->SetActive(tab == 2);
    if (tab == 0 && backpack)
        BindView(Ref<HeroBackInventoryUI>(backpack), std::move(backpackItems), handlers);
    else if (tab == 1 && warehouse)
        BindView(Ref<BoxInventoryUI>(warehouse), std::move(warehouseItems), handlers);
    else if (tab == 2 && equipment)
        BindView(Ref<HeroInventoryUI>(equipment), std::move(equipmentItems), handlers);
}

void PlayerItemViews::Unbind() const
{
    if (backpack)
        UnbindView(Ref<HeroBackInventoryUI>(backpack));
    if (warehouse)
        UnbindView(Ref<BoxInventoryUI>(warehouse));
    if (equipment)
        UnbindView(Ref<HeroInventoryUI>(equipment));
}

// Safe to call on any tab, because RefreshView passes over a view that holds no inventory.
void PlayerItemViews::Refresh() const
{
    if (backpack)
        RefreshView(Ref<HeroBackInventoryUI>(backpack));
    if (warehouse)
        RefreshView(Ref<BoxInventoryUI>(warehouse));
    if (equipment)
        RefreshView(Ref<HeroInventoryUI>(equipment));
}

// The tab must not be null. A selected one gets (1.15, 1.15, 1), the others (1, 1, 1). A
// JuicyButton holds an original scale of its own, so the size is handed to it instead of being set
// on the node.
void PlayerItemViews::ScaleTab(Ref<Button> tab, bool selected)
{
    const Vector3 scale(selected ? SelectedTabScale : 1.0f, selected ? SelectedTabScale : 1.0f, 1.0f);
    if (const Ref<JuicyButton> juicy = tab->GetNode()->Get<JuicyButton>())
        juicy->SetOriginalScale(scale);
    else
        tab->GetNode()->SetLocalScale(scale);
    // Larger alone, the chosen tab is hard to tell from the others; its label takes the accent too.
    if (const Ref<Label> label = tab->GetNode()->GetInChildren<Label>())
        label->SetColor(Theme::Get<Color>(selected ? "color.accent" : "color.text"));
}

} // namespace ringpath::game
