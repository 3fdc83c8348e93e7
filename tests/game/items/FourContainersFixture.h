#pragma once

#include "ItemFixture.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ringpath::game {

/// A small backpack, a warehouse, a small box and the equipment, and the units they hold between them by name and
/// quality: what a run of moves between them must keep.
class FourContainersFixture : public ItemFixture {
protected:
    using Units = std::map<std::pair<std::string, BlueprintQuality>, long long>;

    Units Count() const
    {
        Units units;
        for (const auto& inventory : containers)
            for (const ItemPtr& item : inventory->items)
                units[{item->data->itemName, item->quality}] += item->quantity;
        std::erase_if(units, [](const auto& entry) { return entry.second == 0; });
        return units;
    }

    std::shared_ptr<Inventory> backpack = std::make_shared<Inventory>("背包", 8, 6);
    std::shared_ptr<Inventory> warehouse = std::make_shared<Inventory>("仓库", 1e9f, 8);
    std::shared_ptr<Inventory> box = std::make_shared<Inventory>("箱子", 5, 3);
    std::shared_ptr<HeroInventory> equipment = std::make_shared<HeroInventory>("装备栏", 1e9f, 18);
    std::vector<std::shared_ptr<Inventory>> containers{backpack, warehouse, box, equipment};
};

} // namespace ringpath::game
