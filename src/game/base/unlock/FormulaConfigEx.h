#pragma once

#include "game/config/BlueprintQuality.h"
#include "game/config/RecipeIngredient.h"

#include <string>
#include <vector>

namespace ringpath::game {

struct BuildFormulaConfig;
struct WeaponFormulaConfig;
class Inventory;

/// A building row's cost as a list, parsed once per row for the rest of the run.
class BuildFormulaConfigEx {
public:
    /// Empty for a missing row.
    static const std::vector<RecipeIngredient>& GetCosts(const BuildFormulaConfig* row);
    /// From one inventory; false without one, or for a cost that names an unknown item.
    static bool CanAfford(const BuildFormulaConfig* row, const Inventory* inventory);
};

/// The extra materials that an equipment recipe asks for at a quality.
class WeaponFormulaConfigEx {
public:
    /// The column of `Excellent` to `Outstanding` (`quality_2` to `quality_6`); empty for every other quality.
    static const std::string& GetQualityMaterials(const WeaponFormulaConfig* row, BlueprintQuality quality);
};

} // namespace ringpath::game
