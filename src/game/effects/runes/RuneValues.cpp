/*
 * Turns the text of a rune entry into a pair of quality-adjusted numbers. RuneValues splits a
 * named entry by position, while GrownPair works from a regex match the caller already has.
 */
#include "game/effects/runes/RuneValues.h"

#include <vector>

namespace ringpath::game {

std::pair<float, float> RuneValues(std::string_view modifiers, std::string_view name, const ItemPtr& item)
{
    const std::vector<std::string_view> values = EquipmentEffect::EntryValues(EquipmentEffect::Entry(modifiers, name));
    const auto at = [&](std::size_t index) {
        return index < values.size() ? EquipmentEffect::ParseValueWithQuality(values[index], item) : 0.0f;
    };
    return {at(0), at(1)};
}

std::pair<float, float> GrownPair(const Match& match, const ItemPtr& item)
{
    // Rebuilds the "number(increment)" text that ParseValueWithQuality takes: groups "15" and "3"
    // become "15(3)", and an unmatched increment group is empty and becomes "15(0)".
    const auto grown = [&](int number, int growth) {
        const std::string& increment = match[growth];
        return EquipmentEffect::ParseValueWithQuality(match[number] + "(" + (increment.empty() ? "0" : increment) + ")",
                                                      item);
    };
    return {grown(1, 2), grown(3, 4)};
}

} // namespace ringpath::game
