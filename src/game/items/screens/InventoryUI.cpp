/*
 * Keeps a pool of cells in step with a bound inventory: BindInventory creates the cells, fills
 * them in item order and then listens to the inventory's events, which lead back to RefreshFast or
 * to an update of one cell. Input goes the other way: a double click moves an item to the partner
 * view, and a drop moves the item held by the active InventoryCanvas, both by changing the
 * inventories rather than the cells. OnUpdate steps the cells through their searches, and the
 * scroll code pages the list and shows its buttons only where there is more to see.
 */
#include "game/items/screens/InventoryUI.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layouts.h"
#include "game/items/HeroInventory.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/ItemTooltip.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"

#include <algorithm>
#include <limits>

namespace ringpath::game {

RINGPATH_REGISTER(InventoryUI)

void InventoryUI::OnCreate()
{
    // A repeated call returns here, so that no handler is added twice.
    if (std::exchange(_scrollButtonsInitialized, true))
        return;
    const std::pair<const OptionalRef<Button>&, void (InventoryUI::*)()> buttons[] = {
        {scrollUpButton, &InventoryUI::OnScrollUpClicked}, {scrollDownButton, &InventoryUI::OnScrollDownClicked}};
    for (const auto& [button, handler] : buttons)
        if (button) {
            button->onClick.Add(this, handler);
            // Stays hidden until UpdateScrollButtons has measured the content.
            button->GetNode()->SetActive(false);
        }
    if (scrollRect)
        scrollRect->onValueChanged.Add(this, &InventoryUI::OnScrollValueChanged);
}

// The order matters: the old inventory is released while it is still set, the cells exist before
// they are filled, and the search state is derived from the items the cells then hold. Subscribing
// comes last, so no event reaches a half-built view. A null inventory leaves the view unbound.
void InventoryUI::BindInventory(std::shared_ptr<Inventory> inv)
{
    if (inventory)
        UnbindInventory();
    if (slotTemplate)
        slotTemplate->GetNode()->SetActive(false);
    inventory = std::move(inv);
    if (!inventory)
        return;
    EnsureSlotCount(inventory->maxSlots);
    RefreshFast();
    for (const auto& slot : _slots) {
        const auto& item = slot->cachedItem();
        slot->搜刮Progress = item && item->需要搜刮 ? UIItemSlot::SearchWaiting : UIItemSlot::SearchNone;
    }
    Subscribe();
    ResetScrollPosition();
}

void InventoryUI::UnbindInventory()
{
    // Unsubscribe dereferences the inventory, so it must run before the pointer is cleared and
    // only when there is one.
    if (inventory)
        Unsubscribe();
    // The cells are emptied and hidden but kept, and the next binding uses them again.
    for (const auto& slot : _slots) {
        slot->SetEmpty();
        slot->SetActive(false);
    }
    inventory = nullptr;
}

void InventoryUI::Subscribe()
{
    inventory->OnItemAdded.Add(this, &InventoryUI::AddItemToUI);
    inventory->OnItemChanged.Add(this, &InventoryUI::UpdateItemUI);
    inventory->OnItemRemoved.Add(this, &InventoryUI::RemoveItemFromUI);
    inventory->OnMaxSlotsChanged.Add(this, &InventoryUI::OnMaxSlotsChanged);
}

void InventoryUI::Unsubscribe()
{
    // Must mirror Subscribe entry for entry; a handler left behind would go on changing this view
    // for an inventory it no longer shows.
    inventory->OnItemAdded.Remove(this, &InventoryUI::AddItemToUI);
    inventory->OnItemChanged.Remove(this, &InventoryUI::UpdateItemUI);
    inventory->OnItemRemoved.Remove(this, &InventoryUI::RemoveItemFromUI);
    inventory->OnMaxSlotsChanged.Remove(this, &InventoryUI::OnMaxSlotsChanged);
}

void InventoryUI::EnsureSlotCount(int count)
{
    if (!slotTemplate || !content)
        return;
    // The pool only grows: with 20 cells, a count of 24 adds 4 and a count of 10 adds none.
    // RefreshFast hides the cells that have no item.
    while (static_cast<int>(_slots.size()) < count) {
        const Ref<UIItemSlotMono> cell = Instantiate(Ref<UIItemSlotMono>(slotTemplate), content->GetNode());
        // The template is inactive by now, so its copy has to be switched on.
        cell->GetNode()->SetActive(true);
        _slots.push_back(std::make_shared<UIItemSlot>(cell));
    }
}

void InventoryUI::ShowInSlot(UIItemSlot& slot, const std::shared_ptr<ItemInstance>& item)
{
    // A cell that already shows the item is not set again. The double click handler is assigned
    // regardless, because RefreshFast removes it from cells it empties.
    if (!slot.IsSame(item.get()))
        slot.Set(item, this);
    slot.doubleClick = {this, [this](UIItemSlot& clicked) { OnItemDoubleClick(clicked); }};
}

void InventoryUI::RefreshFast()
{
    if (!inventory)
        return;
    const ItemList& items = inventory->items;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        UIItemSlot& slot = *_slots[i];
        // Items fill the cells from the front: with 3 items and 20 cells, cells 0 to 2 are shown
        // and 3 to 19 are emptied and hidden.
        if (i >= items.size()) {
            slot.SetEmpty();
            slot.doubleClick = nullptr;
            slot.SetActive(false);
            continue;
        }
        ShowInSlot(slot, items[i]);
        slot.SetActive(true);
    }
    RefreshWeight();
}

void InventoryUI::RefreshWeight()
{
    if (weightText && inventory) {
        // The largest float stands for no weight limit, and then no weight is shown. Otherwise
        // 12.5 of 30 reads as "12.50kg / 30.00kg".
        if (inventory->maxWeight == std::numeric_limits<float>::max()) {
            weightText->SetText("");
        } else {
            weightText->SetText(fmt::format("{:.2f}kg / {:.2f}kg", inventory->CurrentWeight(), inventory->maxWeight));
            weightText->SetColor(inventory->IsOverweight() ? WarningTextColor : DefaultTextColor);
        }
    }
    UpdateSlotsText();
}

void InventoryUI::UpdateSlotsText()
{
    if (!slotsText || !inventory)
        return;
    slotsText->SetText(fmt::format("{} / {}格", inventory->UsedSlots(), inventory->maxSlots));
    // The warning colour starts when the last slot is taken: 19 of 20 is still the default colour,
    // 20 of 20 is not.
    slotsText->SetColor(inventory->UsedSlots() < inventory->maxSlots ? DefaultTextColor : WarningTextColor);
}

bool InventoryUI::TryAddItem(const std::shared_ptr<ItemInstance>& item)
{
    return inventory && inventory->AddItem(item);
}

void InventoryUI::SetTooltip(Ref<ItemTooltip> tooltip)
{
    if (!tooltip)
        return;
    // The reference is tested again on each call, since the tooltip may be gone by the time a cell
    // asks for it.
    OnShowTooltip = {this, [tooltip](const std::shared_ptr<ItemInstance>& item, Ref<RectTransform> rect) {
                         if (tooltip)
                             tooltip->Show(item, rect);
                     }};
    OnHideTooltip = {this, [tooltip] {
                         if (tooltip)
                             tooltip->Hide();
                     }};
}

std::shared_ptr<UIItemSlot> InventoryUI::FindSlot(const ItemInstance* item) const
{
    // Compares instances, not kinds of item, so two stacks of the same item are told apart. A null
    // argument matches the first cell whose cached item is null.
    const auto found = std::ranges::find_if(_slots, [&](const auto& slot) { return slot->cachedItem().get() == item; });
    return found == _slots.end() ? nullptr : *found;
}

void InventoryUI::AddItemToUI(const std::shared_ptr<ItemInstance>& item)
{
    // The refresh comes first because the new item has no cell to bounce before it.
    RefreshFast();
    if (inventory && inventory->isPlayerInventory)
        PlayBounceForItem(item.get());
}

void InventoryUI::UpdateItemUI(const std::shared_ptr<ItemInstance>& item)
{
    const std::shared_ptr<UIItemSlot> slot = FindSlot(item.get());
    if (!slot) {
        RefreshFast();
        return;
    }
    // Set is called outright because ShowInSlot may skip a cell that already holds this instance,
    // and a changed quantity would then not appear.
    slot->Set(item, this);
    ShowInSlot(*slot, item);
    if (inventory && inventory->isPlayerInventory)
        PlayBounceForItem(item.get());
}

void InventoryUI::RemoveItemFromUI(const std::shared_ptr<ItemInstance>&)
{
    RefreshFast();
}

void InventoryUI::OnMaxSlotsChanged(int newSlotCount)
{
    // The cells must exist before the refresh, which fills only those already in the pool.
    EnsureSlotCount(newSlotCount);
    RefreshFast();
    UpdateSlotsText();
}

void InventoryUI::PlayBounceForItem(const ItemInstance* item)
{
    if (const std::shared_ptr<UIItemSlot> slot = FindSlot(item); slot && slot->uiMono)
        slot->uiMono->PlayItemBounce();
}

void InventoryUI::OnUpdate()
{
    RunSearchSequence();
}

void InventoryUI::RunSearchSequence()
{
    // The first cell that is searching or waiting ends the pass, so an update starts at most one
    // search. With cell 0 done, cell 1 searching and cell 2 waiting, the pass stops at cell 1 and
    // cell 2 has to wait.
    for (const auto& slot : _slots) {
        if (slot->搜刮Progress == UIItemSlot::Searching)
            return;
        if (slot->搜刮Progress == UIItemSlot::SearchWaiting) {
            slot->开始搜刮();
            return;
        }
    }
}

void InventoryUI::OnItemDoubleClick(UIItemSlot& slot)
{
    // A copy of the pointer, because the removal below refreshes the cells and may take the item
    // out of this one.
    const std::shared_ptr<ItemInstance> item = slot.cachedItem();
    if (!item || !otherInventoryUI || !inventory)
        return;
    const std::shared_ptr<HeroInventory> equipment =
        std::dynamic_pointer_cast<HeroInventory>(otherInventoryUI->inventory);
    // A partner that holds no equipment takes a plain transfer; the rest of the method deals with
    // putting an item on.
    if (!equipment) {
        if (!inventory->TransferItemTo(item, otherInventoryUI->inventory))
            Log::Warning("❌ 无法转移：目标背包已满或无堆叠空间");
        return;
    }
    if (!item->IsEquipment()) {
        Log::Warning("❌ 目标是装备栏，只有装备类型才能放入。");
        return;
    }
    HeroSlotType slotType = HeroSlotType::None;
    if (!equipment->CanEquip(*item, slotType)) {
        Log::Warning("❌ 无法移动 {}，{} 槽位已满或类型不匹配。", item->data->itemName, EnumName(slotType));
        return;
    }
    // An item that has already left this inventory must not be equipped from a stale cell, or it
    // would exist in two places.
    if (!inventory->Contains(item.get())) {
        Log::Warning("❌ 物品已不在背包中");
        return;
    }
    // The quantity is saved and restored because the removal may count down the instance itself,
    // and the same instance is then equipped or put back.
    const int quantity = item->quantity;
    inventory->RemoveItemInstance(item, quantity);
    item->quantity = quantity;
    if (!equipment->TryEquip(item)) {
        inventory->AddItem(item);
        Log::Warning("❌ 装备失败");
    }
}

void InventoryUI::OnDrop(const PointerEvent&)
{
    HandleDrop();
}

void InventoryUI::HandleDrop()
{
    const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas();
    if (!canvas || !canvas->IsDragging())
        return;
    // Set before the checks below, so that a drop on the item's own view or a refused transfer is
    // not taken by EndDrag for a drop on nothing. A quickbar drag has no source inventory and ends
    // here with its entry kept.
    canvas->DropHandled = true;
    const Ref<InventoryUI> source = canvas->SourceInventory;
    if (!source || source == this)
        return;
    const std::shared_ptr<ItemInstance> item = canvas->DraggingItem;
    const bool moved = source->inventory && inventory && source->inventory->TransferItemTo(item, inventory);
    // Started before the result is looked at, so both views are redrawn after a refused transfer
    // too.
    StartRoutine(RefreshBothNextFrame(source));
    if (!moved) {
        Log::Warning("[InventoryUI] 物品转移失败: " + (item->data ? item->data->itemName : std::string()));
        return;
    }
    // A box emptied by the drag closes the screen, unless its binding or the tutorial keeps it open.
    if (const Ref<BoxInventoryUI> box = source.As<BoxInventoryUI>())
        box->CheckAutoClose();
}

Routine InventoryUI::RefreshBothNextFrame(Ref<InventoryUI> source)
{
    co_await NextFrame();
    RefreshFast();
    // The source view may have gone during the frame of waiting.
    if (source)
        source->RefreshFast();
}

void InventoryUI::OnScrollUpClicked()
{
    // Position 1 is the top and 0 the bottom, so paging up adds; the clamp shortens the last page
    // at either end.
    if (scrollRect)
        scrollRect->SetVerticalPosition(std::clamp(scrollRect->VerticalPosition() + GetPageScrollAmount(), 0.0f, 1.0f));
}

void InventoryUI::OnScrollDownClicked()
{
    if (scrollRect)
        scrollRect->SetVerticalPosition(std::clamp(scrollRect->VerticalPosition() - GetPageScrollAmount(), 0.0f, 1.0f));
}

void InventoryUI::OnScrollValueChanged(Vector2)
{
    UpdateScrollButtons();
}

namespace {

struct Heights {
    float content = 0;
    float viewport = 0;
};

std::optional<Heights> HeightsOf(const OptionalRef<ScrollView>& scroll)
{
    // Without a scroll view, content or viewport there is nothing to measure, and each caller
    // picks its own fallback.
    if (!scroll || !scroll->Content() || !scroll->Viewport())
        return std::nullopt;
    return Heights{scroll->Content()->Height(), scroll->Viewport()->Height()};
}

} // namespace

bool InventoryUI::NeedsScrolling() const
{
    const auto heights = HeightsOf(scrollRect);
    // One unit of tolerance keeps rounding from bringing up the buttons: content of 600.5 in a
    // viewport of 600 does not scroll, 602 does.
    return heights && heights->content > heights->viewport + 1;
}

float InventoryUI::GetPageScrollAmount() const
{
    const auto heights = HeightsOf(scrollRect);
    if (!heights)
        return scrollPageAmount;
    // The position covers only the hidden part, so a page is the viewport divided by that. Content
    // of 1000 in a viewport of 400 hides 600 and gives about 0.67: one page down from 1 leads to
    // 0.33, the next is clamped to 0. With nothing hidden, 1 avoids a division by zero.
    const float hidden = heights->content - heights->viewport;
    return hidden <= 0 ? 1 : heights->viewport / hidden;
}

void InventoryUI::UpdateScrollButtons()
{
    const bool needed = NeedsScrolling();
    const float position = scrollRect ? scrollRect->VerticalPosition() : 1;
    if (scrollUpButton)
        scrollUpButton->GetNode()->SetActive(needed && position < 0.99f);
    if (scrollDownButton)
        scrollDownButton->GetNode()->SetActive(needed && position > 0.01f);
    const auto heights = HeightsOf(scrollRect).value_or(Heights{});
    Log::Info("[ScrollButtons] needsScrolling={}, content={}, viewport={}, upBtn={}, downBtn={}", needed,
              heights.content, heights.viewport, static_cast<bool>(scrollUpButton),
              static_cast<bool>(scrollDownButton));
}

void InventoryUI::ResetScrollPosition()
{
    // Skipped for an inactive view, whose position is then left as it was.
    if (scrollRect && IsActive())
        StartRoutine(ResetScrollPositionRoutine());
}

Routine InventoryUI::ResetScrollPositionRoutine()
{
    co_await NextFrame();
    if (scrollRect)
        scrollRect->SetNormalizedPosition({0, 1});
    co_await NextFrame();
    // The layout is rebuilt before the buttons are updated, since they depend on the height of the
    // content.
    if (scrollRect && scrollRect->Content())
        Layouts::Rebuild(scrollRect->Content()->GetNode());
    UpdateScrollButtons();
}

} // namespace ringpath::game
