#include "game/items/screens/InventoryPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/layout/Grid.h"
#include "game/items/HeroInventory.h"
#include "game/items/Quickbar.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/items/screens/QuickbarUI.h"

namespace ringpath::game {

RINGPATH_REGISTER(InventoryPanel)

namespace {

void ShowView(const auto& view, bool shown)
{
    if (view)
        view->GetNode()->SetActive(shown);
}

} // namespace

void InventoryPanel::Show(const InventoryPanelArgs& args)
{
    const std::pair<Ref<Node>, const char*> names[] = {
        {leftInventory ? leftInventory->GetNode() : Ref<Node>(), LeftName},
        {heroBackInventory ? heroBackInventory->GetNode() : Ref<Node>(), BackpackName},
        {heroEquipmentInventory ? heroEquipmentInventory->GetNode() : Ref<Node>(), EquipmentName},
        {quickbarUI ? quickbarUI->GetNode() : Ref<Node>(), QuickbarName}};
    for (const auto& [node, name] : names)
        if (node)
            node->SetName(name);
    if (opened)
        UnbindAll();
    opened = true;
    GetNode()->SetActive(true);
    ShowView(leftInventory, args.leftInventory != nullptr);
    ShowView(heroBackInventory, args.backpack != nullptr);
    ShowView(heroEquipmentInventory, args.equipment != nullptr);
    ShowView(quickbarUI, args.quickbar != nullptr);
    if (heroInventoryRoot)
        heroInventoryRoot->SetActive(args.backpack || args.equipment);
    isBackpackOpen = args.backpack != nullptr;

    if (heroEquipmentInventory)
        for (const Ref<Grid>& grid : heroEquipmentInventory->GetNode()->GetAllInChildren<Grid>(Search::IncludeInactive))
            grid->SetSpacing({args.backpack ? 5.0f : 15.0f, grid->Spacing().y});

    if (leftInventory)
        leftInventory->otherInventoryUI = nullptr;
    if (heroBackInventory)
        heroBackInventory->otherInventoryUI = nullptr;
    const bool left = args.leftInventory && leftInventory;
    const bool backpack = args.backpack && heroBackInventory;
    const bool equipment = args.equipment && heroEquipmentInventory;
    if (left) {
        leftInventory->BindInventory(args.leftInventory, args.isWarehouse, args.isLootMode, args.preventAutoClose,
                                     args.disableAutoPickup);
        if (backpack)
            heroBackInventory->otherInventoryUI = Ref<InventoryUI>(leftInventory);
        if (equipment)
            leftInventory->equipmentUI = heroEquipmentInventory;
    }
    if (backpack) {
        heroBackInventory->BindInventory(args.backpack);
        if (left)
            leftInventory->otherInventoryUI = Ref<InventoryUI>(heroBackInventory);
        if (equipment)
            heroBackInventory->equipmentUI = heroEquipmentInventory;
    }
    if (equipment) {
        heroEquipmentInventory->BindInventory(args.equipment);
        if (backpack)
            heroEquipmentInventory->otherInventoryUI = Ref<InventoryUI>(heroBackInventory);
        if (backpack && !left)
            heroBackInventory->otherInventoryUI = Ref<InventoryUI>(heroEquipmentInventory);
    }
    if (args.quickbar && quickbarUI)
        quickbarUI->BindQuickbar(args.quickbar);
    if (heroBackInventory)
        heroBackInventory->UpdateStoreAllButton(args.isWarehouse);
}

bool InventoryPanel::IsLeftShown() const
{
    return leftInventory && leftInventory->GetNode()->IsActiveSelf() && leftInventory->inventory;
}

void InventoryPanel::CloseLeft()
{
    if (!leftInventory)
        return;
    leftInventory->UnbindInventory();
    leftInventory->GetNode()->SetActive(false);
}

void InventoryPanel::UnbindAll()
{
    if (opened) {
        if (leftInventory)
            leftInventory->UnbindInventory();
        if (heroBackInventory)
            heroBackInventory->UnbindInventory();
        if (heroEquipmentInventory)
            heroEquipmentInventory->UnbindInventory();
        if (quickbarUI)
            quickbarUI->UnbindQuickbar();
    }
    opened = false;
    isBackpackOpen = false;
    if (heroBackInventory)
        heroBackInventory->UpdateStoreAllButton(false);
}

void InventoryPanel::OnDisable()
{
    UnbindAll();
}

} // namespace ringpath::game
