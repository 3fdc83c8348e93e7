#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace ringpath::game {

class InventoryUI;
class ItemInstance;
class Quickbar;
class UIItemSlotMono;

/// What one cell of an item grid shows and does: the item it was last given, the numbers that were drawn, the view
/// that owns it and the actions that a click runs. The cell's screen object (`UIItemSlotMono`) draws it.
class UIItemSlot : public std::enable_shared_from_this<UIItemSlot> {
public:
    /// Search states of an item that has still to be searched.
    enum SearchState : int { SearchNone = 0, SearchWaiting = 1, Searching = 2, SearchDone = 3 };

    explicit UIItemSlot(Ref<UIItemSlotMono> mono);

    Ref<UIItemSlotMono> uiMono;
    /// None for quickbar cells.
    Ref<InventoryUI> ownerInventory;
    /// Quickbar cells only.
    std::weak_ptr<Quickbar> quickbar;
    int quickbarIndex = -1;
    /// Set by the owning view.
    Callback<void(UIItemSlot&)> doubleClick;
    /// When set, runs on a single click in place of the action menu.
    Callback<void(UIItemSlot&)> singleClick;
    int 搜刮Progress = SearchNone;

    const std::shared_ptr<ItemInstance>& cachedItem() const { return _cachedItem; }

    void Set(const std::shared_ptr<ItemInstance>& item, Ref<InventoryUI> inventoryUI);
    void SetEmpty();
    void SetActive(bool active);
    /// The same instance, quantity and durabilities as when it was last drawn.
    bool IsSame(const ItemInstance* item) const;
    void 开始搜刮();
    void 搜刮结束();
    void SetSlotName(const std::string& name);

private:
    std::shared_ptr<ItemInstance> _cachedItem;
    int _cachedQuantity = 0;
    float _cachedCurrentDurability = 0;
    float _cachedMaxDurability = 0;
};

} // namespace ringpath::game
