/*
 * Keeps the state of one cell and passes its changes on to the screen object, when there is one.
 * Set copies the item's numbers and IsSame compares them later, which lets a view skip redrawing
 * an unchanged cell.
 */
#include "game/items/screens/UIItemSlot.h"

#include "engine/core/Math.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/InventoryUI.h"
#include "game/items/screens/UIItemSlotMono.h"

namespace ringpath::game {

UIItemSlot::UIItemSlot(Ref<UIItemSlotMono> mono) : uiMono(mono) {}

void UIItemSlot::Set(const std::shared_ptr<ItemInstance>& item, Ref<InventoryUI> inventoryUI)
{
    // Another instance restarts the search state; redrawing the same one leaves a running search
    // alone.
    if (item != _cachedItem)
        搜刮Progress = item && item->需要搜刮 ? SearchWaiting : SearchNone;
    _cachedItem = item;
    // Copies, because the instance itself can change in place: 5 drawn and 4 now makes IsSame
    // false.
    _cachedQuantity = item ? item->quantity : 0;
    _cachedCurrentDurability = item ? item->currentDurability : 0;
    _cachedMaxDurability = item ? item->maxDurability : 0;
    ownerInventory = inventoryUI;
    // shared_from_this needs the slot to be owned by a shared_ptr already.
    if (uiMono)
        uiMono->Set(shared_from_this());
}

void UIItemSlot::SetEmpty()
{
    _cachedItem = nullptr;
    _cachedQuantity = 0;
    _cachedCurrentDurability = 0;
    _cachedMaxDurability = 0;
    if (uiMono)
        uiMono->SetEmpty();
}

void UIItemSlot::SetActive(bool active)
{
    if (uiMono)
        uiMono->SetVisible(active);
}

bool UIItemSlot::IsSame(const ItemInstance* item) const
{
    return item && item == _cachedItem.get() && item->quantity == _cachedQuantity &&
           Approximately(item->currentDurability, _cachedCurrentDurability) &&
           Approximately(item->maxDurability, _cachedMaxDurability);
}

void UIItemSlot::开始搜刮()
{
    搜刮Progress = Searching;
    if (uiMono)
        uiMono->开始搜刮();
}

void UIItemSlot::搜刮结束()
{
    搜刮Progress = SearchDone;
    // Cleared on the item itself, so another slot given this item starts at SearchNone.
    if (_cachedItem)
        _cachedItem->需要搜刮 = false;
}

void UIItemSlot::SetSlotName(const std::string& name)
{
    if (uiMono)
        uiMono->SetSlotName(name);
}

} // namespace ringpath::game
