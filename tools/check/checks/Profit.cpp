#include "check/Check.h"
#include "check/Shops.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/config/RecipeIngredient.h"

#include <map>

namespace ringpath::check {

namespace {

using namespace game;

/// What the cheapest shop asks for each item that some shop sells.
std::map<std::string, const Offer*> Cheapest(const std::vector<Offer>& offers)
{
    std::map<std::string, const Offer*> cheapest;
    for (const Offer& offer : offers)
        if (auto& best = cheapest[offer.item]; !best || offer.UnitPrice(offer.least) < best->UnitPrice(best->least))
            best = &offer;
    return cheapest;
}

/// A recipe whose materials all come from shops must not make what sells for more than they cost.
template <class Rows>
void CheckRecipes(std::string_view table, const Rows& rows, const std::map<std::string, const Offer*>& cheapest)
{
    for (const auto& [id, recipe] : rows) {
        int cost = 0;
        std::string bought;
        bool allBought = true;
        for (const RecipeIngredient& part : RecipeIngredient::ParseList(recipe->materialsRaw)) {
            if (part.ItemName.starts_with('{'))
                continue;
            const auto offer = cheapest.find(part.ItemName);
            if (offer == cheapest.end()) {
                allBought = false;
                break;
            }
            const Offer& from = *offer->second;
            const int unit = from.UnitPrice(from.least);
            cost += part.Amount * unit;
            bought += fmt::format("{}{} {} at {} from {}", bought.empty() ? "" : ", ", part.Amount, part.ItemName, unit,
                                  from.shop);
        }
        if (!allBought || bought.empty() || !PrefabManager::GetItemData(recipe->name_key))
            continue;
        const int proceeds = BestSellPrice(recipe->name_key, BlueprintQuality::Normal) * recipe->resultCount;
        if (proceeds > cost)
            Log::Error("{}",
                       fmt::format("{} {}: {} cost {}, and the {} {} made of them sell for {}: a profit without end",
                                   table, id, bought, cost, recipe->resultCount, recipe->name_key, proceeds));
    }
}

} // namespace

/// No shop sells an item for less than a shop pays for it, at any quality at which it sells it, nor the materials of
/// a recipe for less than what it makes: either would make money without end.
RINGPATH_CHECK(NothingSellsAtAProfit)
{
    DataManager::Init();
    PrefabManager::LoadPrefabs();
    const std::vector<Offer> offers = Offers();
    for (const Offer& offer : offers)
        for (auto quality = static_cast<int>(offer.least); quality <= static_cast<int>(offer.best); ++quality) {
            const auto at = static_cast<BlueprintQuality>(quality);
            if (const int proceeds = BestSellPrice(offer.item, at); proceeds > offer.UnitPrice(at)) {
                Log::Error("{}",
                           fmt::format("shop {} sells {} ({}) for {} and buys it back for {}: a profit without end",
                                       offer.shop, offer.item, BlueprintQualityHelper::GetQualityName(at),
                                       offer.UnitPrice(at), proceeds));
                break;
            }
        }
    const auto cheapest = Cheapest(offers);
    CheckRecipes("configData/CraftFormulaConfig", DataManager::CraftFormulaConfigData(), cheapest);
    CheckRecipes("configData/WeaponFormulaConfig", DataManager::WeaponFormulaConfigData(), cheapest);
}

/// No shop sells money: coins bought for coins, or the silver that pays as they do.
RINGPATH_CHECK(NoShopSellsMoney)
{
    DataManager::Init();
    PrefabManager::LoadPrefabs();
    for (const Offer& offer : Offers())
        if (offer.item == Coins || offer.item == SilverCoins)
            Log::Error("{}", fmt::format("shop {} sells {} for {}{}", offer.shop, offer.item, Coins,
                                         offer.map.empty() ? "" : ", from the drop table of " + offer.map));
}

} // namespace ringpath::check
