#pragma once

#include "engine/core/Color.h"
#include "game/items/EnchantmentData.h"

#include <array>
#include <string>
#include <vector>

namespace ringpath::game {

/// Which element owns which four enchant properties, and each element's name, stone, theme and colour.
class ElementPropertyMapping {
public:
    /// In the table's order; empty outside the five.
    static std::vector<EnchantPropertyType> GetPropertiesForElement(ElementType element);
    static bool CanEnchant(ElementType element, EnchantPropertyType property);
    static std::vector<ElementType> GetElementsForProperty(EnchantPropertyType property);
    /// "未知" outside the five.
    static std::string GetElementName(ElementType element);
    /// "元素石" outside the five.
    static std::string GetElementStoneName(ElementType element);
    static std::string GetElementTheme(ElementType element);
    static Color GetElementColor(ElementType element);
    static std::array<ElementType, 5> GetAllElements();
    static std::vector<EnchantPropertyType> GetAllProperties();
};

} // namespace ringpath::game
