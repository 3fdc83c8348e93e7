/*
 * Reads recipe times and fuel values out of configuration text with regular expressions, and
 * converts seconds into whole fuel units. Text without a matching token yields 0, not an error.
 */
#include "game/items/FuelSystem.h"

#include "engine/core/Regex.h"
#include "game/config/DataManager.h"
#include "game/items/ItemInstance.h"

#include <charconv>
#include <cmath>

namespace ringpath::game {
namespace {

const Regex& FuelRequiredRegex()
{
    static const Regex pattern(R"(\{(\d+)秒\})");
    return pattern;
}

const Regex& FuelValueRegex()
{
    static const Regex pattern(R"(FuelValue:(\d+)(?:\(\+\d+\))?)");
    return pattern;
}

/// The first group of the first match as a number, or 0.
int FirstNumber(const Regex& pattern, std::string_view text)
{
    const std::optional<Match> match = pattern.Search(text);
    if (!match)
        return 0;
    // Digits too large for int make from_chars report an error, which also ends as 0.
    const std::string& digits = (*match)[1];
    int value = 0;
    const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() ? value : 0;
}

} // namespace

float FuelSystem::ParseFuelRequired(std::string_view materialsRaw)
{
    // Only whole seconds match: "3木头+{30秒}" gives 30, while "{2.5秒}" gives 0.
    return static_cast<float>(FirstNumber(FuelRequiredRegex(), materialsRaw));
}

int FuelSystem::GetFuelValue(Ref<ItemData> item)
{
    // The tag decides first, so an item without it is worth 0 even if its modifiers name a
    // FuelValue.
    if (!IsFuel(item))
        return 0;
    const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), item->itemName);
    return row ? ParseFuelValueFromModifiers(row->modifiers) : 0;
}

int FuelSystem::GetFuelValue(const ItemInstance* item)
{
    return item ? GetFuelValue(item->data) : 0;
}

int FuelSystem::ParseFuelValueFromModifiers(std::string_view modifiers)
{
    return FirstNumber(FuelValueRegex(), modifiers);
}

bool FuelSystem::IsFuel(Ref<ItemData> item)
{
    return item && item->HasTag(ItemTag::燃料);
}

bool FuelSystem::IsFuel(const ItemInstance* item)
{
    return item && IsFuel(item->data);
}

int FuelSystem::CalculateFuelUnitsNeeded(float seconds)
{
    // Rounds up so the fuel covers the whole time: 30 seconds need 6 units and 31 need 7.
    return seconds <= 0 ? 0 : static_cast<int>(std::ceil(seconds / SecondsPerFuelUnit));
}

} // namespace ringpath::game
