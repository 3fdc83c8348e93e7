/*
 * Draws a quickbar as a row of cells and turns clicks, digit keys and drops into calls on it.
 * BindQuickbar fills the cells and then subscribes to the quickbar's events; after UseSlot or
 * SetSlot nothing is redrawn here directly, since OnSlotChanged refills the cell concerned. A drop
 * takes its item and source from the active InventoryCanvas. UnbindQuickbar undoes the binding,
 * and runs before every new bind and on destruction.
 */
#include "game/items/screens/QuickbarUI.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/items/ItemInstance.h"
#include "game/items/Quickbar.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"
#include "game/presentation/screens/PopMsgPanel.h"

namespace ringpath::game {

RINGPATH_REGISTER(QuickbarUI)

namespace {

constexpr const char* OnlyConsumables = "只有消耗品可以设置到快捷栏";
constexpr float MessageSeconds = 2;

} // namespace

// Built on first use and kept afterwards. The template is dereferenced unchecked, so callers test
// slotTemplate first.
QuickbarUI::Pool& QuickbarUI::SlotPool()
{
    if (!__unitGraph)
        __unitGraph.emplace(slotTemplate->GetNode(), static_cast<bool>(contentRoot));
    return *__unitGraph;
}

// The parameter holds its own share of the quickbar, so binding the one already bound survives the
// unbind. A null quickbar still draws the cells, all of them empty.
void QuickbarUI::BindQuickbar(std::shared_ptr<Quickbar> bar)
{
    UnbindQuickbar();
    quickbar = std::move(bar);
    if (slotTemplate)
        SlotPool().DestroyAllGC();
    RefreshAll();
    if (quickbar) {
        quickbar->OnSlotChanged.Add(this, &QuickbarUI::OnSlotChanged);
        quickbar->OnSlotMessage.Add(this, &QuickbarUI::OnSlotMessage);
    }
}

void QuickbarUI::UnbindQuickbar()
{
    if (quickbar) {
        quickbar->OnSlotChanged.Remove(this, &QuickbarUI::OnSlotChanged);
        quickbar->OnSlotMessage.Remove(this, &QuickbarUI::OnSlotMessage);
    }
    if (slotTemplate)
        SlotPool().DestroyAllGC();
    // Drops the references to the cells just given back; FillSlot, OnSlotMessage and
    // FindSlotAtPosition skip an index without a cell.
    slotObjects = {};
    quickbar = nullptr;
}

// Takes SLOT_COUNT units from the pool, which BindQuickbar has emptied beforehand. The key label
// counts from one, so index 0 shows "1".
void QuickbarUI::RefreshAll()
{
    if (!slotTemplate)
        return;
    for (int index = 0; index < SLOT_COUNT; ++index) {
        const Ref<Node> unit = SlotPool().GetNext(true);
        slotObjects[index] = unit->Get<UIItemSlotMono>();
        if (const Ref<Node> key = unit->Find("Key"))
            if (const Ref<Label> label = key->Get<Label>())
                label->SetText(std::to_string(index + 1));
        FillSlot(index, quickbar ? quickbar->GetSlot(index) : nullptr);
    }
}

void QuickbarUI::FillSlot(int slotIndex, const std::shared_ptr<ItemInstance>& item)
{
    const Ref<UIItemSlotMono> mono = slotObjects[slotIndex];
    if (!mono)
        return;
    // A fresh logical slot each time, which the cell keeps.
    auto slot = std::make_shared<UIItemSlot>(mono);
    slot->quickbar = quickbar;
    slot->quickbarIndex = slotIndex;
    // The index is captured by value, while the quickbar is read at the time of the click, so a
    // click after unbinding does nothing.
    slot->singleClick = Callback<void(UIItemSlot&)>(this, [this, slotIndex](UIItemSlot&) {
        if (quickbar)
            quickbar->UseSlot(slotIndex);
    });
    if (item)
        slot->Set(item, nullptr);
    else
        slot->SetEmpty();
    mono->Set(slot);
    mono->SetVisible(true);
}

void QuickbarUI::OnSlotChanged(int slotIndex, const std::shared_ptr<ItemInstance>& item)
{
    if (slotIndex >= 0 && slotIndex < SLOT_COUNT)
        FillSlot(slotIndex, item);
}

// The message pops up at the centre of the cell's screen rectangle, or at the origin when the cell
// has no RectTransform.
void QuickbarUI::OnSlotMessage(int slotIndex, const std::string& text)
{
    if (slotIndex < 0 || slotIndex >= SLOT_COUNT || !slotObjects[slotIndex])
        return;
    const Ref<RectTransform> rect = slotObjects[slotIndex]->GetNode()->Get<RectTransform>();
    const Vector2 at = rect ? rect->ScreenRect().Center() : Vector2();
    PopMsgPanel::PopMsg(text, Vector3(at, 0), MessageSeconds, 1, true);
}

// Returns -1 when the point is on no cell; where cells overlap, the lowest index wins.
int QuickbarUI::FindSlotAtPosition(Vector2 screenPosition) const
{
    for (int index = 0; index < SLOT_COUNT; ++index) {
        if (!slotObjects[index])
            continue;
        const Ref<RectTransform> rect = slotObjects[index]->GetNode()->Get<RectTransform>();
        if (rect && rect->ContainsScreenPoint(screenPosition))
            return index;
    }
    return -1;
}

Ref<UIItemSlotMono> QuickbarUI::SlotObject(int slotIndex) const
{
    return slotIndex >= 0 && slotIndex < SLOT_COUNT ? slotObjects[slotIndex] : nullptr;
}

// Sorts a drop by its source: a move within this same quickbar, an item from the backpack view, or
// anything else, which is refused with a message.
void QuickbarUI::OnDrop(const PointerEvent& event)
{
    const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas();
    if (!canvas || !canvas->DraggingItem)
        return;
    const std::shared_ptr<ItemInstance> item = canvas->DraggingItem;
    // An item without its definition still has a saved name to log.
    const std::string& name = item->data ? item->data->itemName : item->SavedName();
    // Every drop here is handled, so that the end of the drag never offers to destroy the item.
    canvas->DropHandled = true;

    // The quickbars themselves are compared, so a drag that began on a different one does not
    // count as a move here.
    if (canvas->SourceQuickbarIndex >= 0 && quickbar && canvas->SourceQuickbar.lock() == quickbar) {
        const int source = canvas->SourceQuickbarIndex;
        const int target = FindSlotAtPosition(event.position);
        if (target < 0 || target == source)
            return;
        // Dragging from the first cell to the third clears index 0, then sets index 2, and logs 1
        // → 3. A drop beside the cells or back on the source has returned above, leaving the
        // quickbar as it was.
        quickbar->ClearSlot(source);
        quickbar->SetSlot(target, item);
        Log::Info("✅ 快捷栏 {} → {}: {}", source + 1, target + 1, name);
        return;
    }
    if (canvas->SourceInventory.As<HeroBackInventoryUI>()) {
        // An item whose definition is missing is refused as well, as its type cannot be known.
        if (!item->data || item->data->itemType != ItemType::消耗品) {
            Log::Info("❌ 只有消耗品才能拖到快捷栏，{} 是 {}", name,
                      item->data ? EnumName(item->data->itemType) : std::string());
            PopMsgPanel::ShowMsg(OnlyConsumables, MessageSeconds, true);
            return;
        }
        const int target = FindSlotAtPosition(event.position);
        if (target < 0 || !quickbar)
            return;
        if (quickbar->SetSlot(target, item))
            Log::Info("✅ 设置快捷栏 {}: {}", target + 1, name);
        else
            Log::Warning("❌ 无法设置快捷栏 {}", target + 1);
        return;
    }
    Log::Info("❌ 只有背包中的物品才能拖到快捷栏");
    PopMsgPanel::ShowMsg(OnlyConsumables, MessageSeconds, true);
}

void QuickbarUI::OnUpdate()
{
    if (!quickbar || !GetNode()->IsActive())
        return;
    // Index i answers to the digit i + 1, matching the cell's key label. The array is sized by
    // SLOT_COUNT: a smaller count would not compile, and a larger one would leave the added
    // entries zero.
    static constexpr Key keys[SLOT_COUNT] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};
    for (int index = 0; index < SLOT_COUNT; ++index)
        if (Input::IsKeyDown(keys[index]))
            quickbar->UseSlot(index);
}

void QuickbarUI::OnDestroy()
{
    // The quickbar is shared and may outlive this component, so its events must let go of it here.
    UnbindQuickbar();
}

} // namespace ringpath::game
