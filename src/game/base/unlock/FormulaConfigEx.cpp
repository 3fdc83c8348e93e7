/*
 * Reads two kinds of recipe cost from table rows: the parsed material list of a building row and
 * the text of an equipment row's quality column. Building costs are parsed on first request and
 * kept in the Store by row ID, and CanAfford checks an inventory against that list.
 */
#include "game/base/unlock/FormulaConfigEx.h"

#include "engine/core/Store.h"
#include "game/config/ConfigRecords.h"
#include "game/config/PrefabManager.h"
#include "game/items/Inventory.h"

#include <algorithm>
#include <map>

namespace ringpath::game {
namespace {

/// Node-based, so that a list handed out stays where it is while later rows are added.
struct CostCache {
    std::map<std::string, std::vector<RecipeIngredient>, std::less<>> costs;
};

} // namespace

const std::vector<RecipeIngredient>& BuildFormulaConfigEx::GetCosts(const BuildFormulaConfig* row)
{
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<RecipeIngredient> none;
    if (!row)
        return none;
    auto& costs = Store::Get<CostCache>().costs;
    // The ID alone is the key: once a list is cached, a changed costRaw under the same ID is not
    // parsed again.
    auto found = costs.find(row->ID);
    if (found == costs.end())
        found = costs.emplace(row->ID, RecipeIngredient::ParseList(row->costRaw)).first;
    return found->second;
}

bool BuildFormulaConfigEx::CanAfford(const BuildFormulaConfig* row, const Inventory* inventory)
{
    if (!inventory)
        return false;
    // A row with an empty cost list passes with any inventory, because all_of holds over nothing.
    // The item lookup comes before the count, so an unknown name fails the row and is never
    // counted.
    return std::ranges::all_of(GetCosts(row), [&](const RecipeIngredient& cost) {
        const Ref<ItemData> data = PrefabManager::GetItemData(cost.ItemName);
        return data && inventory->CountItem(data) >= cost.Amount;
    });
}

// The returned text belongs to the row, or to the static empty string, and must not be kept longer
// than the row.
const std::string& WeaponFormulaConfigEx::GetQualityMaterials(const WeaponFormulaConfig* row, BlueprintQuality quality)
{
    static const std::string none;
    if (!row)
        return none;
    switch (quality) {
    case BlueprintQuality::Excellent: return row->quality_2;
    case BlueprintQuality::Fine: return row->quality_3;
    case BlueprintQuality::Rare: return row->quality_4;
    case BlueprintQuality::Epic: return row->quality_5;
    case BlueprintQuality::Outstanding: return row->quality_6;
    default: return none;
    }
}

} // namespace ringpath::game
