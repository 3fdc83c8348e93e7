#pragma once

#include "game/config/BlueprintQuality.h"

#include <string>
#include <vector>

namespace ringpath::check {

/// What a shop can offer, at the price that it lists, and the least and best quality at which it can.
struct Offer {
    /// "售货机" for the base's vending machine, "神秘商人" for the goods of every wandering merchant, or a merchant's
    /// block template for its own goods.
    std::string shop;
    std::string item;
    int price = 0;
    game::BlueprintQuality least = game::BlueprintQuality::Normal, best = game::BlueprintQuality::Normal;
    /// A drop-table row is offered once its map is unlocked; empty for goods that any stock may hold.
    std::string map;

    /// What one costs at a quality: the shop raises the listed price with it.
    int UnitPrice(game::BlueprintQuality quality) const;
};

inline constexpr const char* VendingMachine = "售货机";
inline constexpr const char* AnyMerchant = "神秘商人";
/// What every shop takes.
inline constexpr const char* Coins = "钱币";
/// The other money, which the repair bench takes.
inline constexpr const char* SilverCoins = "银币";

/// Every offer of the vending machine and the merchants, from their own goods and from the drop tables, for items
/// that have a definition. `DataManager::Init` and `PrefabManager::LoadPrefabs` come first.
std::vector<Offer> Offers();

/// The most that any shop pays for one of the item at that quality, with full durability.
int BestSellPrice(const std::string& item, game::BlueprintQuality quality);

} // namespace ringpath::check
