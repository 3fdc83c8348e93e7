#pragma once

#include "game/base/Build.h"

#include <memory>

namespace ringpath::game {

class Inventory;
struct InventoryData;

/// The warehouse: a store without weight limit whose slots grow by a hundred with each level. Its inventory is made
/// with the building and shared with the game context, which keeps it after the base scene is gone.
class Warehouse : public Build {
public:
    static constexpr int BASE_SLOTS = 100;
    static constexpr int SLOTS_PER_LEVEL = 100;

    const std::shared_ptr<Inventory>& storage() const { return storageInventory; }
    int GetSlotCount() const { return BASE_SLOTS + (Level - 1) * SLOTS_PER_LEVEL; }
    void UpdateSlotCount();
    InventoryData ExportStorage() const;
    /// The slot count follows the level, whatever the data held.
    void ImportStorage(const InventoryData* data);

    void Initialize(Ref<BuildController> owner, const std::string& name, Vector2Int gridPos, bool flipped,
                    int level) override;
    void Interact(Ref<Node> interactor) override;

protected:
    void OnCreate() override;

private:
    std::shared_ptr<Inventory> storageInventory;

    RINGPATH_FIELDS(Warehouse, Build)
};

} // namespace ringpath::game
