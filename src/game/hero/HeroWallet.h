#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace ringpath::game {

class Inventory;
class ItemData;

/// What the hero can pay with at home: the backpack and the warehouse, the backpack paying first. Either may be
/// missing and then holds nothing.
struct HeroWallet {
    std::shared_ptr<Inventory> backpack;
    std::shared_ptr<Inventory> warehouse;

    /// The scene hero's backpack and the base's warehouse.
    static HeroWallet OfSceneHero();

    int Count(Ref<ItemData> item) const;
    /// Takes nothing when short.
    bool Pay(Ref<ItemData> item, int amount) const;
};

} // namespace ringpath::game
