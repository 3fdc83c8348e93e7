#pragma once

#include "game/items/FormulaCostExtensions.h"

#include <memory>

namespace ringpath::game {

class Inventory;

/// The base's combined view of the hero's backpack and the warehouse, for counting and paying; the backpack pays
/// first. A missing container counts as empty.
class InventoryHelper {
public:
    static std::shared_ptr<Inventory> GetBackpack();
    /// None outside the base.
    static std::shared_ptr<Inventory> GetWarehouse();

    static int CountItem(Ref<ItemData> item);
    static bool HasEnough(Ref<ItemData> item, int amount);
    /// Entries of one item are added up; entries without a definition are skipped.
    static bool HasAllMaterials(const Requirements& requirements);
    /// Takes nothing when short.
    static bool ConsumeItem(Ref<ItemData> item, int amount);
    static bool ConsumeAllMaterials(const Requirements& requirements);
};

} // namespace ringpath::game
