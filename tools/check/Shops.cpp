/*
 * Lists what the vending machine and the merchants can offer, with price, range of qualities and
 * map, and works out what a unit costs or sells for. Offers() walks the shops' own goods lists,
 * the two drop tables and the merchant prefabs, and passes each entry through OfferList, which
 * drops items without item data. The prices come from the shop screens' own functions and
 * constants, so a change there shows here too. The item tables and prefabs must be loaded first.
 */
#include "check/Shops.h"

#include "engine/core/Text.h"
#include "game/base/screens/shop/VendingMachineCanvas.h"
#include "game/base/unlock/BuildUpgradeSystem.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/InfiniteMapSystem.h"
#include "game/exploration/blocks/MysteriousMerchant.h"
#include "game/exploration/screens/MysteriousMerchantCanvas.h"
#include "game/exploration/screens/ShopItemInfo.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/ItemSlotActions.h"

#include <algorithm>
#include <optional>

namespace ringpath::check {

namespace {

using namespace game;

using Vending = VendingMachineCanvas;
using Merchant = MysteriousMerchantCanvas;

BlueprintQuality Configured(const std::string& item)
{
    // An item without a row counts as quality 0, which as a lower bound leaves the other side of
    // BestDrawn's maximum to decide.
    const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), item);
    return static_cast<BlueprintQuality>(row ? row->defaultQuality : 0);
}

/// The best quality that a shop draws for a piece, `steps` past what the top equipment bench can make, never past
/// the sixth, and never below the piece's own.
BlueprintQuality BestDrawn(const std::string& item, int steps)
{
    const int top =
        static_cast<int>(BlueprintQualityHelper::GetMaxCraftableQuality(BuildUpgradeSystem::GetMaxLevel("装备台")));
    // With a top bench quality of 4, one step gives 5 and two give 6; with 5, two steps would give
    // 7 and are cut to 6. The cut applies before the maximum, so a piece's own quality wins
    // whenever it is higher.
    return std::max(Configured(item), static_cast<BlueprintQuality>(std::min(top + steps, 6)));
}

std::string MapOf(const DropConfig& row)
{
    // Keeps what stands before the first underscore: "Cave_2" gives "Cave", and a name without one
    // stays whole.
    return Text::Split(row.mapName, "_").front();
}

struct OfferList {
    std::vector<Offer> offers;

    /// A piece drawn at a quality of its own, `steps` past the top bench's, or else an item at its usual quality.
    void Add(std::string shop, const std::string& item, int (*priceOf)(const ItemData&), std::string map = {},
             std::optional<int> steps = {})
    {
        // The price function needs the item data, so an item without any is skipped before it is
        // called.
        if (const Ref<ItemData> data = PrefabManager::GetItemData(item))
            Add(std::move(shop), item, priceOf(*data), steps, std::move(map));
    }

    void Add(std::string shop, const std::string& item, int price, std::optional<int> steps = {}, std::string map = {})
    {
        if (!PrefabManager::GetItemData(item))
            return;
        // Without steps the lowest and highest quality are both Normal, whatever the item's row
        // says. With steps the range runs from the item's configured quality up to BestDrawn.
        const BlueprintQuality least = steps ? Configured(item) : BlueprintQuality::Normal;
        offers.push_back(
            {std::move(shop), item, price, least, steps ? BestDrawn(item, *steps) : least, std::move(map)});
    }
};

} // namespace

std::vector<Offer> Offers()
{
    OfferList list;
    for (const Vending::BasicGoods& goods : Vending::BasicGoodsList)
        list.Add(VendingMachine, goods.name, goods.price);
    for (const char* vegetable : Vending::Vegetables)
        list.Add(VendingMachine, vegetable, &Vending::VegetablePrice);
    for (const auto& [name, price] : Merchant::Supplies)
        list.Add(AnyMerchant, name, price);
    for (const std::string_view stone : InfiniteMapSystem::ElementStoneNames)
        list.Add(AnyMerchant, std::string(stone), Merchant::ElementStonePrice);

    // A row that is neither a drawing nor described with "宝石" gives two offers, one per shop. The
    // others reach the merchants alone, and drawings take the blueprint price there.
    for (const auto& [id, row] : DataManager::ItemDropConfigData()) {
        if (!row->isDrawings && !Text::Contains(row->desc, "宝石"))
            list.Add(VendingMachine, id, &Vending::MaterialPrice, MapOf(*row));
        list.Add(AnyMerchant, id, row->isDrawings ? &Merchant::BlueprintPrice : &Merchant::GoodsPrice, MapOf(*row));
    }
    for (const auto& [id, row] : DataManager::WeaponDropConfigData())
        if (!row->isDrawings) {
            // The merchants draw one step further than the machine: with a top bench quality of 4,
            // up to 5 here and up to 6 there.
            list.Add(VendingMachine, id, &Vending::WeaponPrice, MapOf(*row), 1);
            list.Add(AnyMerchant, id, &Merchant::WeaponPrice, MapOf(*row), 2);
        }

    // Exclusive goods are listed under the block's own name rather than AnyMerchant, since only
    // that merchant's prefab names them. Items with "图纸" in their name get no steps and so stay at
    // Normal.
    for (const auto& [name, block] : PrefabManager::blockPrefabs())
        if (const Ref<MysteriousMerchant> merchant = block->Get<MysteriousMerchant>())
            for (const auto& [item, price, least, most] : merchant->GetExclusiveItems())
                list.Add(name, item, Merchant::ExclusivePrice(price),
                         Text::Contains(item, "图纸") ? std::nullopt : std::optional(2));
    return list.offers;
}

int Offer::UnitPrice(BlueprintQuality quality) const
{
    // The offer's stored price is the base; ShopItemInfo turns it into the price at the given
    // quality.
    return ShopItemInfo{PrefabManager::GetItemData(item), price, 1, 1, quality, true}.UnitPrice();
}

int BestSellPrice(const std::string& item, BlueprintQuality quality)
{
    const ItemInstance unit(PrefabManager::GetItemData(item), 1, false, quality);
    // The larger of the two shops' shares gives the most a player can get for one unit, wherever
    // it is sold.
    const float share = std::max(Vending::SaleShare, Merchant::SaleShare);
    return ItemSlotActions::SellPriceAt(&unit, share);
}

} // namespace ringpath::check
