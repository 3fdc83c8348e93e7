/*
 * Shows a warehouse's storage beside the hero's inventories and keeps its upgrade control up to
 * date. OpenFor opens the singleton and calls ShowWarehouse, which stores the warehouse, binds the
 * inventories and refreshes the control through BuildUpgradeCanvas. A successful upgrade comes
 * back through OnUpgradeSuccess, which works on the stored warehouse.
 */
#include "game/base/screens/build/WarehouseCanvas.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/base/Warehouse.h"
#include "game/base/screens/build/BuildUpgradeCanvas.h"
#include "game/hero/Hero.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(WarehouseCanvas)

void WarehouseCanvas::GetSingleton(Callback<void(Ref<WarehouseCanvas>)> callback)
{
    BaseCanvas::GetSingleton<WarehouseCanvas>(std::move(callback));
}

void WarehouseCanvas::OpenFor(Ref<Warehouse> warehouse)
{
    GetSingleton(Callback<void(Ref<WarehouseCanvas>)>::Unowned([warehouse](Ref<WarehouseCanvas> screen) {
        screen->Open(CanvasType::FullPanel, false);
        screen->ShowWarehouse(warehouse);
        screen->closeOnceCallback = Action::Unowned([] { Log::Info("仓库界面已关闭"); });
    }));
}

void WarehouseCanvas::OnCreate()
{
    InventoryCanvas::OnCreate();
    // This handler serves until the first UpdateUpgradeButtonShake, where BuildUpgradeCanvas
    // clears the button's listeners and binds its own.
    if (upgradeButton)
        upgradeButton->onClick.Add(this, &WarehouseCanvas::OnUpgradeClick);
}

// A null warehouse gives an empty left side and leaves the upgrade control untouched; a missing
// hero likewise passes null for the three hero inventories.
void WarehouseCanvas::ShowWarehouse(Ref<Warehouse> warehouse)
{
    _currentWarehouse = warehouse;
    SetActiveCanvas(this);
    const Ref<Hero> hero = Hero::SceneHero();
    ShowInventory({.leftInventory = warehouse ? warehouse->storage() : nullptr,
                   .backpack = hero ? hero->backpack : nullptr,
                   .equipment = hero ? hero->equipment : nullptr,
                   .quickbar = hero ? hero->quickbar : nullptr,
                   .isWarehouse = true});
    RefreshLevelUI();
}

void WarehouseCanvas::RefreshLevelUI()
{
    if (!_currentWarehouse)
        return;
    if (levelText)
        levelText->SetText("升级");
    UpdateUpgradeButtonShake();
}

// With KeepVisible the button stays at the top level too, where a press leads to the popup's
// message that the highest level is reached.
void WarehouseCanvas::UpdateUpgradeButtonShake()
{
    BuildUpgradeCanvas::UpdateUpgradeButton(upgradeButton, WarehouseName, Hero::SceneHero(),
                                            {this, &WarehouseCanvas::OnUpgradeSuccess},
                                            UpgradeControlMode::KeepVisible);
}

void WarehouseCanvas::OnUpgradeClick()
{
    if (const Ref<Hero> hero = Hero::SceneHero())
        BuildUpgradeCanvas::OpenFor(hero, WarehouseName, {this, &WarehouseCanvas::OnUpgradeSuccess});
}

void WarehouseCanvas::OnUpgradeSuccess()
{
    if (!_currentWarehouse)
        return;
    // The slot count has to follow the new level before the left panel is redrawn, or the panel
    // would still draw the old number of slots.
    _currentWarehouse->UpdateSlotCount();
    RefreshLevelUI();
    if (inventoryPanel && inventoryPanel->leftInventory)
        inventoryPanel->leftInventory->RefreshUI();
}

void WarehouseCanvas::Close(bool isManagerCommand)
{
    ClearActiveCanvas(this);
    InventoryCanvas::Close(isManagerCommand);
    // The tutorial gets its chance only after the base class has closed the screen.
    if (TutorialSystem* tutorial = TutorialSystem::Instance())
        tutorial->TryStartQuestIntroTutorial();
}

} // namespace ringpath::game
