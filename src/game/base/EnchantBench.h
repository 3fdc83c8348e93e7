#pragma once

#include "game/base/Build.h"

#include <memory>

namespace ringpath::game {

class Inventory;

/// The enchanting bench. The first one that a device builds gives every legendary piece of equipment the player then
/// holds its enchantment slots, once for all slots of the device.
class EnchantBench : public Build {
public:
    static constexpr const char* ENCHANT_INITIALIZED_KEY = "EnchantBench_Initialized";

    void Initialize(Ref<BuildController> owner, const std::string& name, Vector2Int gridPos, bool flipped,
                    int level) override;
    void Interact(Ref<Node> interactor) override;

    /// Seeds and slots the legendary equipment of one inventory; gives how many got slots. None prepares nothing.
    static int InitializeInventoryLegendaryItems(const std::shared_ptr<Inventory>& inventory);

private:
    void TryInitializeAllLegendaryEquipment();

    RINGPATH_FIELDS(EnchantBench, Build)
};

} // namespace ringpath::game
