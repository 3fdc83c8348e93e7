/*
 * Switches the views of the inventory screen on or off by the containers that a show supplies,
 * binds the backpack and equipment views to theirs and makes the two each other's partner when
 * both are present. Show first releases what an earlier show bound, and UnbindAll does the same
 * when the panel is disabled or its owner asks for it.
 */
#include "game/items/screens/InventoryPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/layout/Grid.h"
#include "game/items/HeroInventory.h"
#include "game/items/Quickbar.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/items/screens/QuickbarUI.h"

namespace ringpath::game {

RINGPATH_REGISTER(InventoryPanel)

namespace {

// Takes any of the optional view references and skips a view that is not set.
void ShowView(const auto& view, bool shown)
{
    if (view)
        view->GetNode()->SetActive(shown);
}

} // namespace

void InventoryPanel::Show(const InventoryPanelArgs& args)
{
    const std::pair<Ref<Node>, const char*> names[] = {
        {heroBackInventory ? heroBackInventory->GetNode() : Ref<Node>(), BackpackName},
        {heroEquipmentInventory ? heroEquipmentInventory->GetNode() : Ref<Node>(), EquipmentName},
        {quickbarUI ? quickbarUI->GetNode() : Ref<Node>(), QuickbarName}};
    for (const auto& [node, name] : names)
        if (node)
            node->SetName(name);
    // Releases the former containers first, so that a view left out this time does not stay
    // subscribed to its old one.
    if (opened)
        UnbindAll();
    opened = true;
    GetNode()->SetActive(true);
    ShowView(heroBackInventory, args.backpack != nullptr);
    ShowView(heroEquipmentInventory, args.equipment != nullptr);
    ShowView(quickbarUI, args.quickbar != nullptr);
    if (heroInventoryRoot)
        heroInventoryRoot->SetActive(args.backpack || args.equipment);
    isBackpackOpen = args.backpack != nullptr;

    // The horizontal spacing is 5 beside the backpack and 15 when the equipment stands alone; the
    // vertical one is kept. Inactive grids are included so that they are right once shown.
    if (heroEquipmentInventory)
        for (const Ref<Grid>& grid : heroEquipmentInventory->GetNode()->GetAllInChildren<Grid>(Search::IncludeInactive))
            grid->SetSpacing({args.backpack ? 5.0f : 15.0f, grid->Spacing().y});

    // Drops the pairing of an earlier show; it is set again below only when the equipment is bound
    // too.
    if (heroBackInventory)
        heroBackInventory->otherInventoryUI = nullptr;
    const bool backpack = args.backpack && heroBackInventory;
    const bool equipment = args.equipment && heroEquipmentInventory;
    if (backpack) {
        heroBackInventory->BindInventory(args.backpack);
        if (equipment)
            heroBackInventory->equipmentUI = heroEquipmentInventory;
    }
    if (equipment) {
        heroEquipmentInventory->BindInventory(args.equipment);
        if (backpack)
            heroEquipmentInventory->otherInventoryUI = Ref<InventoryUI>(heroBackInventory);
        if (backpack)
            heroBackInventory->otherInventoryUI = Ref<InventoryUI>(heroEquipmentInventory);
    }
    if (heroBackInventory)
        heroBackInventory->UpdateStoreAllButton(args.isWarehouse);
}

bool InventoryPanel::IsLeftShown() const
{
    return false;
}

void InventoryPanel::CloseLeft() {}

void InventoryPanel::UnbindAll()
{
    // Only the first call after a show touches the views, so Show, OnDisable and
    // InventoryCanvas::Close may each call this.
    if (opened) {
        if (heroBackInventory)
            heroBackInventory->UnbindInventory();
        if (heroEquipmentInventory)
            heroEquipmentInventory->UnbindInventory();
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
