#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace ringpath::game {

class BoxInventoryUI;
class HeroBackInventoryUI;
class HeroInventory;
class HeroInventoryUI;
class Inventory;
class Quickbar;
class QuickbarUI;

/// What the inventory screen is to show: a view whose container is missing is hidden.
struct InventoryPanelArgs {
    std::shared_ptr<Inventory> leftInventory;
    std::shared_ptr<Inventory> backpack;
    std::shared_ptr<HeroInventory> equipment;
    std::shared_ptr<Quickbar> quickbar;
    bool isWarehouse = false;
    bool isLootMode = false;
    bool preventAutoClose = false;
    bool closeAllAtOnce = false;
    bool disableAutoPickup = false;
};

/// The four views of the inventory screen: it binds them to the containers that a show gives and pairs them for
/// double clicks. When it goes inactive it unbinds them.
class InventoryPanel : public Component {
public:
    static constexpr const char* LeftName = "LeftInventory";
    static constexpr const char* BackpackName = "BackpackSlots";
    static constexpr const char* EquipmentName = "EquipmentSlots";
    static constexpr const char* QuickbarName = "QuickbarSlots";

    OptionalRef<BoxInventoryUI> leftInventory;
    OptionalRef<HeroBackInventoryUI> heroBackInventory;
    OptionalRef<HeroInventoryUI> heroEquipmentInventory;
    OptionalRef<QuickbarUI> quickbarUI;
    OptionalRef<Node> heroInventoryRoot;
    OptionalRef<Node> itemDrag;

    void Show(const InventoryPanelArgs& args);
    /// Unbinds the views and hides the store-all button.
    void UnbindAll();
    /// Unbinds and hides the left view alone.
    void CloseLeft();
    bool IsOpened() const { return opened; }
    bool IsBackpackOpen() const { return isBackpackOpen; }
    bool IsLeftShown() const;

protected:
    void OnDisable() override;

private:
    bool opened = false;
    bool isBackpackOpen = false;

    RINGPATH_FIELDS(InventoryPanel, Component, heroBackInventory, heroEquipmentInventory, heroInventoryRoot, itemDrag)
};

} // namespace ringpath::game
