#pragma once

#include "game/items/screens/InventoryCanvas.h"

namespace ringpath::engine {
class Button;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

class Warehouse;

/// The warehouse's screen: the inventory screen in warehouse mode, with the storage on the left beside the hero's
/// backpack, equipment and quickbar, plus the warehouse's upgrade control; a successful upgrade grows the storage at
/// once.
class WarehouseCanvas : public InventoryCanvas {
public:
    static constexpr const char* WarehouseName = "仓库";

    OptionalRef<Button> upgradeButton;
    OptionalRef<Label> levelText;

    static void GetSingleton(Callback<void(Ref<WarehouseCanvas>)> callback);
    /// What the warehouse's tap does: opens the screen as a full panel on that warehouse.
    static void OpenFor(Ref<Warehouse> warehouse);

    void ShowWarehouse(Ref<Warehouse> warehouse);
    void RefreshLevelUI();
    void UpdateUpgradeButtonShake();
    void OnUpgradeClick();
    void OnUpgradeSuccess();

    void Close(bool isManagerCommand) override;

    Ref<Warehouse> CurrentWarehouse() const { return _currentWarehouse; }

protected:
    void OnCreate() override;

private:
    Ref<Warehouse> _currentWarehouse;

    RINGPATH_FIELDS(WarehouseCanvas, InventoryCanvas, upgradeButton, levelText, OnUpgradeClick)
};

} // namespace ringpath::game
