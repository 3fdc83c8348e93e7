#pragma once

#include "game/hub/GameEvent.h"
#include "game/hub/GameFunc.h"

#include <memory>
#include <string>

namespace ringpath::game {

class Inventory;
class ItemData;
class ItemInstance;
enum class BlueprintQuality : int;

/// Which item to make.
struct CreateItemArgs {
    /// The item definition's name.
    std::string itemName;
    int quantity = 0;
    /// It must still be searched before it shows.
    bool 需要搜刮 = false;
    /// The provider raises it to the item table's default quality when that is higher.
    BlueprintQuality quality{};
    /// An enemy drop of an item with durability, other than a mythic one, becomes fragile.
    bool isEnemyDrop = false;
    /// The endless-map floor that a drop comes from.
    int infiniteFloor = 0;
};

/// The item hooks: the item controller provides `CreateItem` (which may give none) and is the one listener of
/// `TryRecordObtain`. The map-layer hooks carry the map's identifier.
class ItemContent {
public:
    GameFunc<std::shared_ptr<ItemInstance>, CreateItemArgs> CreateItem;
    GameEvent<Ref<ItemData>, int> OnItemObtained;
    GameEvent<Ref<ItemData>, int> OnItemConsumed;
    GameEvent<std::string> OnMapUnlocked;
    GameEvent<std::string> OnMidLayerUnlocked;
    GameEvent<std::string> OnDeepLayerUnlocked;
    GameEvent<std::string> OnBossUnlocked;
    /// Whenever items move into an inventory: the source (may be none), the target, the item and the quantity.
    GameEvent<std::shared_ptr<Inventory>, std::shared_ptr<Inventory>, std::shared_ptr<ItemInstance>, int>
        TryRecordObtain;
};

} // namespace ringpath::game
