#pragma once

#include "game/exploration/screens/ShopCanvas.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ringpath::game {

class MysteriousMerchant;

/// The wandering merchant's shop on the map. The first visit to a merchant makes its stock: supplies, two element
/// stones, goods and weapons from the unlocked maps' drop tables, the merchant's own goods and perhaps one piece of
/// rare quality. The merchant keeps that list, so later visits see what is left of it.
class MysteriousMerchantCanvas : public ShopCanvas {
public:
    /// (item name, price, minimum stock, maximum stock).
    using ExclusiveItem = std::tuple<std::string, int, int, int>;
    /// Of what the merchant pays for what it buys back.
    static constexpr float SaleShare = 0.6f;
    /// The supplies that it may carry, each at its price.
    static constexpr std::array<std::pair<const char*, int>, 3> Supplies{
        {{"绷带", 30}, {"草药", 25}, {"魔力草药", 80}}};
    /// Two of the five element stones are in every stock, at this price.
    static constexpr int ElementStonePrice = 1500;

    /// The prices of a blueprint and of other goods of the item drop table, of a weapon of the weapon drop table, of
    /// a merchant's own goods at the price that it lists, and of the piece of rare quality.
    static int BlueprintPrice(const ItemData& data);
    static int GoodsPrice(const ItemData& data);
    static int WeaponPrice(const ItemData& data);
    static int ExclusivePrice(int listed);
    static int RareQualityPrice(const ItemData& data);

    static void GetSingleton(Callback<void(Ref<MysteriousMerchantCanvas>)> callback);

    void Show(Ref<MysteriousMerchant> merchant);
    void UpdateTitle() override;

    void InitShopItems();
    void AddShopItem(const std::string& itemName, int price, int minStock, int maxStock, BlueprintQuality quality,
                     bool fullDurability, bool useConfigQuality);
    void AddRareItems(const std::vector<std::string>& unlockedMaps);
    void AddHighQualityWeapons(const std::vector<std::string>& unlockedMaps);
    void AddExclusiveItems();
    void TryAddRareQualityItem();
    /// At least `minQuality`, drawn up to two steps past what the equipment bench can make, and never past `卓越`.
    static BlueprintQuality GetMerchantQuality(BlueprintQuality minQuality);

    const std::string& MerchantName() const { return _merchantName; }

protected:
    float ShownDurabilityShare(const ShopItemInfo& offer) const override;
    float SellShare() const override { return SaleShare; }

private:
    std::string _merchantName = "神秘商人";
    std::vector<ExclusiveItem> _exclusiveItems;
    Ref<MysteriousMerchant> _currentMerchant;

    RINGPATH_FIELDS(MysteriousMerchantCanvas, ShopCanvas)
};

} // namespace ringpath::game
