#pragma once

#include "game/config/BlueprintQuality.h"
#include "game/config/ConfigRecords.h"
#include "game/config/ItemData.h"

#include <optional>
#include <string>
#include <vector>

namespace ringpath::game {

class Inventory;

/// An amount of one item that a cost asks for.
struct ItemRequirement {
    Ref<ItemData> data;
    int quantity = 0;

    /// Reads like its own entry of a cost string: "3木头".
    std::string ToString() const;
};

/// A list that is absent (a missing row) fails every check; an empty one costs nothing.
using Requirements = std::optional<std::vector<ItemRequirement>>;

/// Costs as the tables write them, "3木头+2石头+{30秒}": parsing, describing, checking and paying, from one inventory
/// or from the hero's backpack and the base's warehouse together, the backpack first.
class FormulaCostExtensions {
public:
    static constexpr char CostSplitter = '+';

    /// Unknown names are dropped with a warning; repeated names stay separate entries.
    static std::vector<ItemRequirement> ParseRequirements(std::string_view raw);
    static std::vector<ItemRequirement> GetBuildCosts(const BuildFormulaConfig* config);
    static std::vector<ItemRequirement> GetCraftMaterials(const CraftFormulaConfig* config);
    /// The base materials and the extras of every quality step above the weapon's default quality.
    static std::vector<ItemRequirement> GetWeaponMaterials(const WeaponFormulaConfig* config, BlueprintQuality quality);
    static std::vector<ItemRequirement> MergeMaterials(const std::vector<ItemRequirement>& baseMaterials,
                                                       const std::vector<ItemRequirement>& extraMaterials);

    /// "-" for nothing.
    static std::string DescribeRequirements(const Requirements& requirements);
    static std::string BuildCostDesc(const BuildFormulaConfig* config);
    static std::string CraftCostDesc(const CraftFormulaConfig* config);
    static std::string CraftCostDesc(const WeaponFormulaConfig* config, BlueprintQuality quality);

    /// Entries of one item are added up before they are compared.
    static bool CanAfford(const Requirements& requirements, const Inventory* inventory);
    /// Takes nothing when short.
    static bool TryConsume(const Requirements& requirements, Inventory* inventory);
    /// The warehouse may be absent.
    static bool CanAffordCombined(const Requirements& requirements, const Inventory* backpack,
                                  const Inventory* warehouse);
    static bool TryConsumeCombined(const Requirements& requirements, Inventory* backpack, Inventory* warehouse);
    /// How much of a currency, or any item named, the two hold together; 0 without its definition. Either may be
    /// absent.
    /// What backpack and warehouse hold of the item together; either may be absent, and none counts 0.
    static int CountCombined(const Ref<ItemData>& data, const Inventory* backpack, const Inventory* warehouse);
    static int CountCombined(std::string_view itemName, const Inventory* backpack, const Inventory* warehouse);
    /// Pays an amount of the item, the backpack first; takes nothing when the two hold less together or without a
    /// definition. Without a backpack the warehouse pays alone.
    static bool TryPayCombined(const Ref<ItemData>& data, int amount, Inventory* backpack, Inventory* warehouse);
    static bool TryPayCombined(std::string_view itemName, int amount, Inventory* backpack, Inventory* warehouse);

    static bool TryConsumeCost(const BuildFormulaConfig* config, Inventory* inventory);
    static bool CanAfford(const BuildFormulaConfig* config, const Inventory* backpack, const Inventory* warehouse);
    static bool TryConsumeCost(const BuildFormulaConfig* config, Inventory* backpack, Inventory* warehouse);
    static bool CanAfford(const CraftFormulaConfig* config, const Inventory* inventory);
    static bool TryConsumeMaterials(const CraftFormulaConfig* config, Inventory* inventory);
    static bool CanAfford(const CraftFormulaConfig* config, const Inventory* backpack, const Inventory* warehouse);
    static bool TryConsumeMaterials(const CraftFormulaConfig* config, Inventory* backpack, Inventory* warehouse);
    static bool CanAfford(const WeaponFormulaConfig* config, const Inventory* inventory);
    static bool TryConsumeMaterials(const WeaponFormulaConfig* config, Inventory* inventory);
    static bool CanAfford(const WeaponFormulaConfig* config, const Inventory* backpack, const Inventory* warehouse,
                          BlueprintQuality quality = BlueprintQuality::Normal);
    static bool TryConsumeMaterials(const WeaponFormulaConfig* config, Inventory* backpack, Inventory* warehouse,
                                    BlueprintQuality quality = BlueprintQuality::Normal);

private:
    /// What a requirement list asks of each item in all, in order of first mention; none for an entry without a
    /// definition.
    static std::optional<std::vector<ItemRequirement>> Totals(const std::vector<ItemRequirement>& requirements);
};

} // namespace ringpath::game
