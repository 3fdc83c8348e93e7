#pragma once

#include "game/exploration/blocks/MapBlock.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace ringpath::game {

struct ShopItemInfo;

/// The wandering merchant on the map: entering it opens the merchant's shop, and it is done when the shop closes. It
/// carries its exclusive goods and keeps the stock that the shop made on the first visit for its later visits.
class MysteriousMerchant : public MapBlock {
public:
    struct ExclusiveItemConfig {
        std::string itemName;
        int price = 0;
        int minStock = 1;
        int maxStock = 1;
        RINGPATH_RECORD(ExclusiveItemConfig, itemName, price, minStock, maxStock)
    };
    /// The shop's offers; the shop screen and the block share the one list.
    using ShopStock = std::shared_ptr<std::vector<ShopItemInfo>>;

    /// Set on the template.
    std::vector<ExclusiveItemConfig> exclusiveItems;

    /// The block's name without "(Clone)", which is its template's name.
    std::string MerchantName() const;
    /// A new list on every call, in the template's order.
    std::vector<std::tuple<std::string, int, int, int>> GetExclusiveItems() const;
    /// A stored stock with at least one offer.
    bool HasCachedShopItems() const;
    /// None when nothing was stored; it creates nothing.
    ShopStock GetOrCreateCachedShopItems() const { return _cachedShopItems; }
    void SetCachedShopItems(ShopStock items) { _cachedShopItems = std::move(items); }

    Task HeroEnter(Ref<Hero> hero) override;

private:
    /// The shop on this merchant; the block is done when it closes.
    void OpenShop();

    ShopStock _cachedShopItems;

    RINGPATH_FIELDS(MysteriousMerchant, MapBlock, exclusiveItems)
};

} // namespace ringpath::game
