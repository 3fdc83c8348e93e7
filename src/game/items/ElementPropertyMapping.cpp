/*
 * Answers questions about elements from one constant table that holds their texts, colour and
 * enchant properties. The lookups by element go through `Row`, which turns a value outside the
 * table into null so that each caller can give its own fallback. The reverse lookup, from property
 * to elements, has no table of its own and asks `CanEnchant` for each element in turn.
 */
#include "game/items/ElementPropertyMapping.h"

namespace ringpath::game {
namespace {

struct ElementRow {
    const char *name, *stone, *theme;
    Color color;
    std::array<EnchantPropertyType, 4> properties;
};

using enum EnchantPropertyType;

// Rows stand in the order of `ElementType`, because `Row` uses the enum value as the index; moving
// a row would give an element another's data. The table is built on the first call, so it is ready
// even for code that runs during static initialisation.
const std::array<ElementRow, 5>& Elements()
{
    static const std::array<ElementRow, 5> rows{{
        {"金", "金元素石", "锋锐攻击", Color(0.9f, 0.9f, 0.95f, 1), {Attack, Crit, ArmorPen, Lightning}},
        {"木", "木元素石", "生命回复", Color(0.2f, 0.8f, 0.2f, 1), {MaxHealth, Regen, LifeSteal, Poison}},
        {"水", "水元素石", "敏捷机动", Color(0.2f, 0.5f, 1.0f, 1), {Dodge, AttackSpeed, Block, Freeze}},
        {"火", "火元素石", "爆发伤害", Color(1.0f, 0.3f, 0.1f, 1), {CritDamage, Thorns, Splash, Burn}},
        {"土", "土元素石", "厚重防御", Color(0.8f, 0.6f, 0.2f, 1), {Defense, Shield, Combo, DamageReduction}},
    }};
    return rows;
}

// Checks both ends, since a cast or loaded value may lie outside the enumeration.
const ElementRow* Row(ElementType element)
{
    const int index = static_cast<int>(element);
    return index >= 0 && index < 5 ? &Elements()[index] : nullptr;
}

} // namespace

std::vector<EnchantPropertyType> ElementPropertyMapping::GetPropertiesForElement(ElementType element)
{
    const ElementRow* row = Row(element);
    return row ? std::vector(row->properties.begin(), row->properties.end()) : std::vector<EnchantPropertyType>{};
}

bool ElementPropertyMapping::CanEnchant(ElementType element, EnchantPropertyType property)
{
    const ElementRow* row = Row(element);
    return row && std::ranges::find(row->properties, property) != row->properties.end();
}

// In the present table each property stands in one row, so a valid property yields one element:
// Burn gives Fire. A property found in no row gives an empty list.
std::vector<ElementType> ElementPropertyMapping::GetElementsForProperty(EnchantPropertyType property)
{
    std::vector<ElementType> owners;
    for (ElementType element : GetAllElements())
        if (CanEnchant(element, property))
            owners.push_back(element);
    return owners;
}

std::string ElementPropertyMapping::GetElementName(ElementType element)
{
    const ElementRow* row = Row(element);
    return row ? row->name : "未知";
}

std::string ElementPropertyMapping::GetElementStoneName(ElementType element)
{
    const ElementRow* row = Row(element);
    return row ? row->stone : "元素石";
}

std::string ElementPropertyMapping::GetElementTheme(ElementType element)
{
    const ElementRow* row = Row(element);
    return row ? row->theme : "";
}

// White stands in for an element outside the table.
Color ElementPropertyMapping::GetElementColor(ElementType element)
{
    const ElementRow* row = Row(element);
    return row ? row->color : Color(1, 1, 1, 1);
}

std::array<ElementType, 5> ElementPropertyMapping::GetAllElements()
{
    return {ElementType::Metal, ElementType::Wood, ElementType::Water, ElementType::Fire, ElementType::Earth};
}

std::vector<EnchantPropertyType> ElementPropertyMapping::GetAllProperties()
{
    std::vector<EnchantPropertyType> all;
    all.reserve(EnchantPropertyCount);
    // Casts each number to a property, which relies on the enumerators running from 0 without gaps
    // and on `EnchantPropertyCount` matching them.
    for (int i = 0; i < EnchantPropertyCount; ++i)
        all.push_back(static_cast<EnchantPropertyType>(i));
    return all;
}

} // namespace ringpath::game
