/*
 * Turns cost strings such as "3木头+2石头+{30秒}" into item lists, then describes them, checks them
 * against inventories or pays them. Every check and payment ends in CanAffordCombined or
 * TryConsumeCombined; the overloads taking one inventory pass a null warehouse. Lists handed to
 * checks are optional: a null config must arrive as nullopt, which is refused, because an empty
 * list is affordable. Payment repeats the check itself, so callers need not call CanAfford first.
 */
#include "game/items/FormulaCostExtensions.h"

#include "engine/core/Log.h"
#include "game/base/unlock/FormulaConfigEx.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/items/Inventory.h"

#include <fmt/format.h>

#include <charconv>

namespace ringpath::game {
namespace {

std::string_view Trim(std::string_view text)
{
    // The cast matters because std::isspace is undefined for negative values, and the bytes of
    // Chinese item names are negative where char is signed.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// GetWeaponMaterials answers a null config with an empty list, which would pass as free. Returning
// nullopt here makes the check fail instead.
Requirements Materials(const WeaponFormulaConfig* config, BlueprintQuality quality)
{
    if (!config)
        return std::nullopt;
    return FormulaCostExtensions::GetWeaponMaterials(config, quality);
}

// The member pointer picks the cost column, so building costs and craft materials share one null
// rule: a null config gives nullopt and is refused, while an empty column gives an empty list and
// costs nothing.
template <class Config>
Requirements Parsed(const Config* config, const std::string Config::* raw)
{
    if (!config)
        return std::nullopt;
    return FormulaCostExtensions::ParseRequirements(config->*raw);
}

} // namespace

std::string ItemRequirement::ToString() const
{
    return data ? fmt::format("{}{}", quantity, data->itemName) : fmt::format("{}未知物品", quantity);
}

std::vector<ItemRequirement> FormulaCostExtensions::ParseRequirements(std::string_view raw)
{
    std::vector<ItemRequirement> requirements;
    size_t start = 0;
    while (start <= raw.size()) {
        // Without a further splitter find returns npos, and min cuts that to the end of the text.
        // start then becomes size + 1, which ends the loop after the last piece. Empty text runs
        // the loop once and yields nothing.
        const size_t end = std::min(raw.find(CostSplitter, start), raw.size());
        const std::string_view piece = Trim(raw.substr(start, end - start));
        start = end + 1;
        // A time token such as "{30秒}" is no item and must not reach the item lookup. A cost
        // holding nothing else therefore parses to an empty list.
        if (piece.empty() || (piece.front() == '{' && piece.ends_with("秒}")))
            continue;
        // Only leading digits form the amount: "3木头" splits into 3 and 木头, and a bare "木头" has
        // zero digits and counts as 1.
        size_t digits = 0;
        while (digits < piece.size() && piece[digits] >= '0' && piece[digits] <= '9')
            ++digits;
        const std::string name(Trim(piece.substr(digits)));
        if (name.empty())
            continue;
        int count = 1;
        if (digits > 0) {
            const auto [rest, error] =
                std::from_chars(std::to_address(piece.begin()), std::to_address(piece.begin() + digits), count);
            // An amount too large for int, or a zero as in "0木头", falls back to 1, so parsed
            // entries always ask for at least one.
            if (error != std::errc() || count < 1)
                count = 1;
        }
        Ref<ItemData> data = PrefabManager::GetItemData(name);
        if (!data) {
            Log::Warning("未找到物品数据：" + name + "，请检查配置。");
            continue;
        }
        requirements.push_back({data, count});
    }
    return requirements;
}

// A null config gives an empty list here, which suits descriptions, where it reads "-". The checks
// go through Parsed instead, to keep null apart from free.
std::vector<ItemRequirement> FormulaCostExtensions::GetBuildCosts(const BuildFormulaConfig* config)
{
    return config ? ParseRequirements(config->costRaw) : std::vector<ItemRequirement>{};
}

std::vector<ItemRequirement> FormulaCostExtensions::GetCraftMaterials(const CraftFormulaConfig* config)
{
    return config ? ParseRequirements(config->materialsRaw) : std::vector<ItemRequirement>{};
}

std::vector<ItemRequirement> FormulaCostExtensions::GetWeaponMaterials(const WeaponFormulaConfig* config,
                                                                       BlueprintQuality quality)
{
    if (!config)
        return {};
    std::vector<ItemRequirement> materials = ParseRequirements(config->materialsRaw);
    // The item row is found by the formula's ID, so formula and item have to share it. Without a
    // row the default quality counts as 0.
    const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), config->ID);
    const int defaultQuality = row ? row->defaultQuality : 0;
    // With default quality 1 and a requested quality of 3, the extras of steps 2 and 3 are added.
    // A request at or below the default adds none.
    for (int step = defaultQuality + 1; step <= static_cast<int>(quality); ++step) {
        const std::string& extras =
            WeaponFormulaConfigEx::GetQualityMaterials(config, static_cast<BlueprintQuality>(step));
        if (!extras.empty())
            materials = MergeMaterials(materials, ParseRequirements(extras));
    }
    return materials;
}

std::vector<ItemRequirement> FormulaCostExtensions::MergeMaterials(const std::vector<ItemRequirement>& baseMaterials,
                                                                   const std::vector<ItemRequirement>& extraMaterials)
{
    // Entries already repeated in the base list stay separate; an extra is added to the first
    // entry with the same data. Base 3木头 with extras 2木头 and 1石头 gives 5木头 and 1石头.
    std::vector<ItemRequirement> merged = baseMaterials;
    for (const ItemRequirement& extra : extraMaterials) {
        auto same = std::ranges::find(merged, extra.data, &ItemRequirement::data);
        if (same == merged.end())
            merged.push_back(extra);
        else
            same->quantity += extra.quantity;
    }
    return merged;
}

std::string FormulaCostExtensions::DescribeRequirements(const Requirements& requirements)
{
    if (!requirements || requirements->empty())
        return "-";
    std::string text;
    // The separator is left out before the first entry, so the result reads "3木头+2石头".
    for (const ItemRequirement& requirement : *requirements)
        text += (text.empty() ? "" : "+") + requirement.ToString();
    return text;
}

std::string FormulaCostExtensions::BuildCostDesc(const BuildFormulaConfig* config)
{
    return DescribeRequirements(GetBuildCosts(config));
}

std::string FormulaCostExtensions::CraftCostDesc(const CraftFormulaConfig* config)
{
    return DescribeRequirements(GetCraftMaterials(config));
}

std::string FormulaCostExtensions::CraftCostDesc(const WeaponFormulaConfig* config, BlueprintQuality quality)
{
    return DescribeRequirements(GetWeaponMaterials(config, quality));
}

std::optional<std::vector<ItemRequirement>>
FormulaCostExtensions::Totals(const std::vector<ItemRequirement>& requirements)
{
    if (std::ranges::any_of(requirements, [](const ItemRequirement& each) { return !each.data; }))
        return std::nullopt;
    // Merging into an empty list sends each entry through the lookup, so repeats collapse: 2木头 and
    // 3木头 become 5木头.
    return MergeMaterials({}, requirements);
}

bool FormulaCostExtensions::CanAfford(const Requirements& requirements, const Inventory* inventory)
{
    return CanAffordCombined(requirements, inventory, nullptr);
}

bool FormulaCostExtensions::TryConsume(const Requirements& requirements, Inventory* inventory)
{
    return TryConsumeCombined(requirements, inventory, nullptr);
}

bool FormulaCostExtensions::CanAffordCombined(const Requirements& requirements, const Inventory* backpack,
                                              const Inventory* warehouse)
{
    if (!requirements || !backpack)
        return false;
    // Compared one by one, entries of 2木头 and 3木头 would both pass with only 4 held. The total of 5
    // is what has to be covered.
    const auto totals = Totals(*requirements);
    if (!totals)
        return false;
    return std::ranges::all_of(*totals, [&](const ItemRequirement& total) {
        return CountCombined(total.data, backpack, warehouse) >= total.quantity;
    });
}

bool FormulaCostExtensions::TryConsumeCombined(const Requirements& requirements, Inventory* backpack,
                                               Inventory* warehouse)
{
    // Nothing is removed until the whole list is known to be covered. The dereferences of
    // requirements and backpack below also depend on this check having refused null.
    if (!CanAffordCombined(requirements, backpack, warehouse))
        return false;
    // Repeated entries are paid one after the other, and CountItem is read afresh each time. With
    // 4 in the backpack and 1 in the warehouse, 2木头+3木头 takes 2, then the 2 left, then 1 from the
    // warehouse.
    for (const ItemRequirement& requirement : *requirements) {
        const int fromBackpack = std::min(backpack->CountItem(requirement.data), requirement.quantity);
        if (fromBackpack > 0)
            backpack->RemoveItem(requirement.data, fromBackpack);
        if (warehouse && requirement.quantity > fromBackpack)
            warehouse->RemoveItem(requirement.data, requirement.quantity - fromBackpack);
    }
    return true;
}

int FormulaCostExtensions::CountCombined(const Ref<ItemData>& data, const Inventory* backpack,
                                         const Inventory* warehouse)
{
    if (!data)
        return 0;
    return (backpack ? backpack->CountItem(data) : 0) + (warehouse ? warehouse->CountItem(data) : 0);
}

int FormulaCostExtensions::CountCombined(std::string_view itemName, const Inventory* backpack,
                                         const Inventory* warehouse)
{
    return CountCombined(PrefabManager::GetItemData(itemName), backpack, warehouse);
}

bool FormulaCostExtensions::TryPayCombined(std::string_view itemName, int amount, Inventory* backpack,
                                           Inventory* warehouse)
{
    return TryPayCombined(PrefabManager::GetItemData(itemName), amount, backpack, warehouse);
}

bool FormulaCostExtensions::TryPayCombined(const Ref<ItemData>& data, int amount, Inventory* backpack,
                                           Inventory* warehouse)
{
    if (!data)
        return false;
    const Requirements cost = std::vector{ItemRequirement{data, amount}};
    // CanAffordCombined refuses a null first inventory, so a lone warehouse is passed in the
    // backpack's place. If both are null the payment fails.
    return backpack ? TryConsumeCombined(cost, backpack, warehouse) : TryConsumeCombined(cost, warehouse, nullptr);
}

bool FormulaCostExtensions::TryConsumeCost(const BuildFormulaConfig* config, Inventory* inventory)
{
    return TryConsume(Parsed(config, &BuildFormulaConfig::costRaw), inventory);
}

bool FormulaCostExtensions::CanAfford(const BuildFormulaConfig* config, const Inventory* backpack,
                                      const Inventory* warehouse)
{
    return CanAffordCombined(Parsed(config, &BuildFormulaConfig::costRaw), backpack, warehouse);
}

bool FormulaCostExtensions::TryConsumeCost(const BuildFormulaConfig* config, Inventory* backpack, Inventory* warehouse)
{
    return TryConsumeCombined(Parsed(config, &BuildFormulaConfig::costRaw), backpack, warehouse);
}

// Only items are compared. The recipe's time token was skipped in parsing, so neither this check
// nor the payment covers it.
bool FormulaCostExtensions::CanAfford(const CraftFormulaConfig* config, const Inventory* inventory)
{
    return CanAfford(Parsed(config, &CraftFormulaConfig::materialsRaw), inventory);
}

bool FormulaCostExtensions::TryConsumeMaterials(const CraftFormulaConfig* config, Inventory* inventory)
{
    return TryConsume(Parsed(config, &CraftFormulaConfig::materialsRaw), inventory);
}

bool FormulaCostExtensions::CanAfford(const CraftFormulaConfig* config, const Inventory* backpack,
                                      const Inventory* warehouse)
{
    return CanAffordCombined(Parsed(config, &CraftFormulaConfig::materialsRaw), backpack, warehouse);
}

bool FormulaCostExtensions::TryConsumeMaterials(const CraftFormulaConfig* config, Inventory* backpack,
                                                Inventory* warehouse)
{
    return TryConsumeCombined(Parsed(config, &CraftFormulaConfig::materialsRaw), backpack, warehouse);
}

// Without a quality parameter the price is the one for Normal. Other qualities need the overload
// with backpack, warehouse and quality.
bool FormulaCostExtensions::CanAfford(const WeaponFormulaConfig* config, const Inventory* inventory)
{
    return CanAfford(Materials(config, BlueprintQuality::Normal), inventory);
}

bool FormulaCostExtensions::TryConsumeMaterials(const WeaponFormulaConfig* config, Inventory* inventory)
{
    return TryConsume(Materials(config, BlueprintQuality::Normal), inventory);
}

bool FormulaCostExtensions::CanAfford(const WeaponFormulaConfig* config, const Inventory* backpack,
                                      const Inventory* warehouse, BlueprintQuality quality)
{
    return CanAffordCombined(Materials(config, quality), backpack, warehouse);
}

// Pass the quality that was given to CanAfford, since extras can raise the price from one quality
// to the next.
bool FormulaCostExtensions::TryConsumeMaterials(const WeaponFormulaConfig* config, Inventory* backpack,
                                                Inventory* warehouse, BlueprintQuality quality)
{
    return TryConsumeCombined(Materials(config, quality), backpack, warehouse);
}

} // namespace ringpath::game
