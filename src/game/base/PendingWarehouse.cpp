/*
 * Registers one kept node with the save manager under the building controller's module ID, and so
 * reads that module's pending record. Capturing copies the record and replaces only the warehouse
 * contents with the live inventory. Stand and Withdraw do nothing without a save manager.
 */
#include "game/base/PendingWarehouse.h"

#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/base/BuildController.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {

RINGPATH_REGISTER(PendingWarehouse)

namespace {

struct StandInSlot {
    Ref<PendingWarehouse> instance;
};

} // namespace

void PendingWarehouse::Stand()
{
    if (!SaveManager::HasInstance())
        return;
    Ref<PendingWarehouse>& slot = Store::Get<StandInSlot>().instance;
    // Created on the first call and reused afterwards; Withdraw only unregisters it and leaves the
    // node in place.
    if (!slot)
        slot = Node::CreateKept<PendingWarehouse>("[PendingWarehouse]");
    SaveManager::Instance()->RegisterModule(*slot);
}

void PendingWarehouse::Withdraw()
{
    if (const Ref<PendingWarehouse> slot = Store::Get<StandInSlot>().instance; slot && SaveManager::HasInstance())
        SaveManager::Instance()->UnregisterModule(*slot);
}

std::string PendingWarehouse::ModuleID() const
{
    return BuildController::MODULE_ID;
}

SavedRecord PendingWarehouse::CaptureData()
{
    const std::shared_ptr<Inventory> live = GameContent::Context().warehouseStorage;
    // On the play screen another slot may be chosen; its buildings are its own.
    if (!live || Scenes::ActiveName() == "First")
        return {};
    BuildControllerSaveData data;
    if (!SaveManager::Instance()->TryGetPendingData(ModuleID(), data))
        return {};
    // Only entries that already carry a warehouse storage are refreshed; all other building data
    // goes back out as it was pending.
    for (BuildData& entry : data.builds)
        if (entry.warehouseStorage)
            entry.warehouseStorage = std::make_shared<InventoryData>(live->Export());
    return SavedRecord::Of(data);
}

bool PendingWarehouse::Accepts(const SavedRecord& data) const
{
    return data.Is<BuildControllerSaveData>();
}

} // namespace ringpath::game
