/*
 * Owns the storage inventory from creation on and refits its slot count to the building's level
 * after initialization and after each import.
 */
#include "game/base/Warehouse.h"

#include "engine/scene/Node.h"
#include "game/items/Inventory.h"

#include <limits>

namespace ringpath::game {

RINGPATH_REGISTER(Warehouse)

void Warehouse::OnCreate()
{
    storageInventory = std::make_shared<Inventory>("仓库", std::numeric_limits<float>::max(), BASE_SLOTS);
    storageInventory->isPlayerInventory = true;
}

void Warehouse::UpdateSlotCount()
{
    // Level 1 gives 100 slots, level 3 gives 100 + 2 × 100 = 300.
    if (storageInventory)
        storageInventory->SetSlotCount(GetSlotCount());
}

InventoryData Warehouse::ExportStorage() const
{
    return storageInventory ? storageInventory->Export() : InventoryData{};
}

void Warehouse::ImportStorage(const InventoryData* data)
{
    if (!data || !storageInventory)
        return;
    // The import comes first, so that the player flag and the slot count set afterwards hold
    // whatever the data carried.
    storageInventory->Import(data);
    storageInventory->isPlayerInventory = true;
    UpdateSlotCount();
}

void Warehouse::Initialize(Ref<BuildController> owner, const std::string& name, Vector2Int gridPos, bool flipped,
                           int level)
{
    Build::Initialize(owner, name, gridPos, flipped, level);
    UpdateSlotCount();
}

void Warehouse::Interact(Ref<Node> interactor)
{
    Build::Interact(interactor);
    OpenScreen("WarehouseCanvas");
}

} // namespace ringpath::game
