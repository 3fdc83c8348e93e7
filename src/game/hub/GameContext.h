#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace ringpath::game {

class BattleController;
class BlockController;
class BlueprintResearchSystem;
class BodyController;
class BuildController;
class BuildUnlockSystem;
class GameProgress;
class Inventory;
class ItemController;
class MapController;
class PlayerController;
class WolfTalentSystem;

/// Where the current scene's controllers and the process-wide systems find each other. Each writes itself into its
/// slot when it is created and empties the slot when it is destroyed, so an empty slot means that it is absent. It is
/// also the first argument of every hook.
class GameContext {
public:
    Ref<MapController> mapCtrl;
    Ref<BlockController> blockCtrl;
    Ref<BodyController> bodyCtrl;
    Ref<PlayerController> playerCtrl;
    Ref<GameProgress> gameProgress;
    Ref<ItemController> itemCtrl;
    Ref<BattleController> battleCtrl;
    Ref<BuildController> buildCtrl;
    Ref<BuildUnlockSystem> buildUnlock;
    Ref<BlueprintResearchSystem> blueprintResearch;
    Ref<WolfTalentSystem> wolfTalentSystem;
    /// Shares the warehouse's inventory, which the merchant and the base's restore read after the base scene is gone.
    std::shared_ptr<Inventory> warehouseStorage;

    /// For a destroyed system: empties the slot only while it still names that system, so that a second copy that
    /// destroys itself leaves the living one in place.
    template <class T>
    static void Vacate(Ref<T>& slot, const Object* self)
    {
        if (slot == self)
            slot = nullptr;
    }
};

} // namespace ringpath::game
