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
        if (auto& best = cheapest[offer.item]; !best || offer.price < best->price)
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
            cost += part.Amount * offer->second->price;
            bought += fmt::format("{}{} {} at {} from {}", bought.empty() ? "" : ", ", part.Amount, part.ItemName,
                                  offer->second->price, offer->second->shop);
        }
        if (!allBought || bought.empty() || !PrefabManager::GetItemData(recipe->name_key))
            continue;
        const int proceeds = BestSellPrice(recipe->name_key, BlueprintQuality::Normal) * recipe->resultCount;
        if (proceeds > cost)
            GrowingFault(fmt::format("{} {}: {} cost {}, and the {} {} made of them sell for {}: a profit without end",
                                     table, id, bought, cost, recipe->resultCount, recipe->name_key, proceeds));
    }
}

} // namespace

/// No shop sells an item for less than a shop pays for it, at the best quality at which it sells it, nor the
/// materials of a recipe for less than what it makes: either would make money without end.
RINGPATH_CHECK(NothingSellsAtAProfit)
{
    DataManager::Init();
    PrefabManager::LoadPrefabs();
    const std::vector<Offer> offers = Offers();
    for (const Offer& offer : offers)
        if (const int proceeds = BestSellPrice(offer.item, offer.best); proceeds > offer.price)
            GrowingFault(fmt::format("shop {} sells {} ({}) for {} and buys it back for {}: a profit without end",
                                     offer.shop, offer.item, BlueprintQualityHelper::GetQualityName(offer.best),
                                     offer.price, proceeds));
    const auto cheapest = Cheapest(offers);
    CheckRecipes("configData/CraftFormulaConfig", DataManager::CraftFormulaConfigData(), cheapest);
    CheckRecipes("configData/WeaponFormulaConfig", DataManager::WeaponFormulaConfigData(), cheapest);
}

} // namespace ringpath::check
