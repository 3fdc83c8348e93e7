/*
 * Supplies the texts, step sizes, prices and open slots of item enchantments. Names, steps and
 * display formats come from one table indexed by property, reached through `Row`, which gives null
 * for a value outside it. The slot methods build their texts through `EnchantPropertyHelper`, so a
 * property is written the same way wherever it is formatted.
 */
#include "game/items/EnchantmentData.h"

#include "game/items/ElementPropertyMapping.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace ringpath::game {
namespace {

enum class Shown { Integer, Percent, Plain, Stacks, OneDecimal, OneDecimalPercent };

struct PropertyRow {
    const char* name;
    float step;
    Shown shown;
};

// Rows must follow the order of `EnchantPropertyType`. If one were left out, the array would still
// compile, with a null name in its last row.
constexpr std::array<PropertyRow, EnchantPropertyCount> properties{{
    {"攻击", 1, Shown::Integer},      {"暴击率", 1, Shown::Percent},
    {"穿甲", 2, Shown::Percent},      {"雷伤", 2, Shown::Plain},
    {"生命", 3, Shown::Integer},      {"回血", 0.5f, Shown::OneDecimal},
    {"吸血", 1, Shown::Percent},      {"中毒", 1, Shown::Stacks},
    {"闪避", 1, Shown::Percent},      {"攻速", 0.5f, Shown::OneDecimal},
    {"格挡", 2, Shown::Percent},      {"冰冻", 1, Shown::Stacks},
    {"暴击伤害", 10, Shown::Percent}, {"反伤", 1, Shown::Integer},
    {"溅射", 1, Shown::Percent},      {"点燃", 1, Shown::Plain},
    {"防御", 1, Shown::Integer},      {"护盾", 2, Shown::Integer},
    {"连击", 1, Shown::Percent},      {"减伤", 0.5f, Shown::OneDecimalPercent},
}};

const PropertyRow* Row(EnchantPropertyType property)
{
    const int index = static_cast<int>(property);
    return index >= 0 && index < EnchantPropertyCount ? &properties[index] : nullptr;
}

} // namespace

std::string EnchantSlot::GetDisplayName() const
{
    return EnchantPropertyHelper::GetPropertyName(propertyType);
}

std::string EnchantSlot::GetValueDisplay() const
{
    return enchantCount == 0 ? "-" : EnchantPropertyHelper::FormatValue(propertyType, totalValue);
}

// The 6 in both texts is `EnchantSlot::MaxEnchants` written out, so the two have to change
// together.
std::string EnchantSlot::GetLineText() const
{
    const std::string property = GetDisplayName();
    return enchantCount <= 0 ? "<color=#555555>附魔·" + property + " (0/6)</color>"
                             : fmt::format("<color=#823F10>附魔·{} {}</color> ({}/6)", property,
                                           EnchantPropertyHelper::FormatValue(propertyType, totalValue), enchantCount);
}

// Shifts the base price left by the total: 5000 at 0, 40000 at 3, 10240000 at 11, the last enchant
// allowed. The unsigned shift and the remainder by 32 keep the operation defined for a count
// outside the normal range.
int EnchantmentData::GetNextEnchantCost() const
{
    return static_cast<int>(static_cast<unsigned>(BaseCost) << (static_cast<unsigned>(totalEnchantCount) % 32));
}

// Looks at the limit of each slot, not at the item's limit of 12, which `TryEnchant` tests
// separately.
std::vector<int> EnchantmentData::GetAvailableSlotsForElement(ElementType element) const
{
    std::vector<int> available;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (slots[static_cast<std::size_t>(i)].CanEnchant() &&
            ElementPropertyMapping::CanEnchant(element, slots[static_cast<std::size_t>(i)].propertyType))
            available.push_back(i);
    return available;
}

std::string EnchantPropertyHelper::GetPropertyName(EnchantPropertyType property)
{
    const PropertyRow* row = Row(property);
    return row ? row->name : "未知";
}

float EnchantPropertyHelper::GetEnchantValue(EnchantPropertyType property)
{
    const PropertyRow* row = Row(property);
    return row ? row->step : 1;
}

// Values are already in display units: a crit damage total of 10 becomes "+10%", not "+1000%".
// Three Regen enchants of 0.5 give "+1.5", which the whole-number formats would round. The plus
// sign is fixed text.
std::string EnchantPropertyHelper::FormatValue(EnchantPropertyType property, float value)
{
    const PropertyRow* row = Row(property);
    // A property outside the table is shown as a whole number.
    switch (row ? row->shown : Shown::Integer) {
    case Shown::Integer:
        // Halves go to the even neighbour.
        return fmt::format("+{}", static_cast<long long>(std::nearbyint(static_cast<double>(value))));
    case Shown::Percent: return fmt::format("+{:.0f}%", value);
    case Shown::Plain: return fmt::format("+{:.0f}", value);
    case Shown::Stacks: return fmt::format("+{:.0f}层", value);
    case Shown::OneDecimal: return fmt::format("+{:.1f}", value);
    case Shown::OneDecimalPercent: return fmt::format("+{:.1f}%", value);
    }
    return {};
}

} // namespace ringpath::game
