#pragma once

#include "game/items/screens/InventoryUI.h"

namespace ringpath::game {

class HeroInventoryUI;

/// The hero's backpack: a double click moves an item into the container beside it or, with none, puts equipment on;
/// a drop from the equipment view takes an item off; and in the base, with the warehouse open, a button stores
/// everything.
class HeroBackInventoryUI : public InventoryUI {
public:
    /// Set by the inventory panel when backpack and equipment are shown together.
    Ref<HeroInventoryUI> equipmentUI;
    OptionalRef<Button> storeAllButton;

    /// Shown only in the base with the warehouse open.
    void UpdateStoreAllButton(bool isWarehouseOpen);
    void OnStoreAllClick();
    void OnItemDoubleClick(UIItemSlot& slot) override;
    void OnDrop(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    /// The container of the paired box view, or none when the pair is the equipment or nothing.
    std::shared_ptr<Inventory> PartnerContainer() const;

    RINGPATH_FIELDS(HeroBackInventoryUI, InventoryUI, storeAllButton, OnStoreAllClick)
};

} // namespace ringpath::game
