#pragma once

#include "game/config/ItemData.h"

#include <string_view>

namespace ringpath::game {

class ItemInstance;

/// How long recipes take and how long fuel burns: a recipe's cost string holds its time as "{30秒}", and a fuel
/// item's modifiers its burning value as "FuelValue:n".
class FuelSystem {
public:
    static constexpr float SecondsPerFuelUnit = 5.0f;

    /// The seconds of the first time token; 0 without one.
    static float ParseFuelRequired(std::string_view materialsRaw);
    /// 0 for anything that is not fuel. A quality increment after the value is ignored.
    static int GetFuelValue(Ref<ItemData> item);
    static int GetFuelValue(const ItemInstance* item);
    static int ParseFuelValueFromModifiers(std::string_view modifiers);
    static bool IsFuel(Ref<ItemData> item);
    static bool IsFuel(const ItemInstance* item);
    static int CalculateFuelUnitsNeeded(float seconds);
};

} // namespace ringpath::game
