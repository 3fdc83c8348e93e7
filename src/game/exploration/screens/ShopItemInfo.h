#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/config/BlueprintQuality.h"

#include <vector>

namespace ringpath::game {

class ItemData;

/// One offer of a shop: the wandering merchant's and the vending machine's. Offers are told apart by their place in
/// the shop's list, since one item can be offered twice at different qualities.
struct ShopItemInfo {
    OptionalRef<ItemData> itemData;
    /// At quality `Normal`; the price paid for one is `UnitPrice`.
    int price = 0;
    int quantity = 1;
    int stock = 0;
    BlueprintQuality quality = BlueprintQuality::Normal;
    /// Goods that arrive and show at full durability; the merchant shows the others at four fifths.
    bool fullDurability = false;

    /// The price times the quality's multiplier, rounded up.
    int UnitPrice() const;

    RINGPATH_RECORD(ShopItemInfo, itemData, price, quantity, stock, quality, fullDurability)
};

using ShopItemList = std::vector<ShopItemInfo>;

} // namespace ringpath::game
