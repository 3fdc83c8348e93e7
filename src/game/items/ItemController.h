#pragma once

#include "framework/component/QorBehaviour.h"
#include "game/hub/ItemContent.h"

#include <memory>
#include <string_view>

namespace ringpath::game {

class GameContext;
class Inventory;
class ItemInstance;

/// The scene's maker of items and recorder of first acquisitions. It provides the `CreateItem` hook, which adds to a
/// plain item the table's quality floor, worn and fragile enemy drops, deep-floor enchantments and the mythic effect,
/// and listens to `TryRecordObtain`, announcing each stack once when it first reaches the player.
class ItemController : public framework::QorBehaviour {
public:
    static constexpr int AutoEnchantFloor = 80;
    static constexpr int FloorsPerEnchant = 20;

    /// None for an unknown name. The item is placed nowhere.
    std::shared_ptr<ItemInstance> CreateItem(GameContext& context, CreateItemArgs args);
    void TryRecordObtain(GameContext& context, std::shared_ptr<Inventory> source, std::shared_ptr<Inventory> target,
                         std::shared_ptr<ItemInstance> item, int quantity);

    /// The same seed, name and floor always give the same enchantments.
    static void ApplyAutoEnchantment(ItemInstance& item, int floor, std::string_view itemName);
    /// A fixed hash over the name's UTF-16 units, which saved seeds depend on.
    static int ItemNameHash(std::string_view itemName);

    RINGPATH_FIELDS(ItemController, framework::QorBehaviour)

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static void WearAsEnemyDrop(ItemInstance& item);
    static float GaussianRandom(float mean, float stdDev);
    void OnPlayerObtainItem(GameContext& context, Ref<ItemData> item, int quantity);
};

} // namespace ringpath::game
