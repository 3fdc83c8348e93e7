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

} // namespace ringpath::game
