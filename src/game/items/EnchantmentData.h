#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

#include <vector>

namespace ringpath::game {

/// The five elements of enchanting. The order seeds the choice of a slot.
enum class ElementType : int { Metal, Wood, Water, Fire, Earth };
RINGPATH_ENUM(ElementType, Metal, Wood, Water, Fire, Earth)

/// The stats that an enchantment slot can raise. The order is saved.
enum class EnchantPropertyType : int {
    Attack,
    Crit,
    ArmorPen,
    Lightning,
    MaxHealth,
    Regen,
    LifeSteal,
    Poison,
    Dodge,
    AttackSpeed,
    Block,
    Freeze,
    CritDamage,
    Thorns,
    Splash,
    Burn,
    Defense,
    Shield,
    Combo,
    DamageReduction,
};
RINGPATH_ENUM(EnchantPropertyType, Attack, Crit, ArmorPen, Lightning, MaxHealth, Regen, LifeSteal, Poison, Dodge,
              AttackSpeed, Block, Freeze, CritDamage, Thorns, Splash, Burn, Defense, Shield, Combo, DamageReduction)

inline constexpr int EnchantPropertyCount = 20;

/// One slot of an item's enchantment: its property is fixed when the slot is made, and each enchant adds to it.
struct EnchantSlot {
    static constexpr int MaxEnchants = 6;

    EnchantPropertyType propertyType = EnchantPropertyType::Attack;
    int enchantCount = 0;
    /// The running single-precision sum of what the enchants added.
    float totalValue = 0;

    bool CanEnchant() const { return enchantCount < MaxEnchants; }
    std::string GetDisplayName() const;
    /// "-" while nothing was put in.
    std::string GetValueDisplay() const;
    /// The slot as the tooltip and the enchanting bench list it: grey while empty, else its total and its count.
    std::string GetLineText() const;

    RINGPATH_RECORD(EnchantSlot, propertyType, enchantCount, totalValue)
};

/// The enchantment of one legendary or mythic item: its three slots and the enchants put into it in all.
struct EnchantmentData {
    static constexpr int MaxEnchants = 12;
    static constexpr int BaseCost = 5000;

    std::vector<EnchantSlot> slots;
    int totalEnchantCount = 0;

    bool CanEnchant() const { return totalEnchantCount < MaxEnchants; }
    /// Doubles with every enchant already made.
    int GetNextEnchantCost() const;
    /// The slots, in order, that can take one more enchant and whose property the element owns.
    std::vector<int> GetAvailableSlotsForElement(ElementType element) const;

    RINGPATH_RECORD(EnchantmentData, slots, totalEnchantCount)
};

/// Names, steps and display formats of the enchant properties.
class EnchantPropertyHelper {
public:
    /// "未知" outside the enumeration.
    static std::string GetPropertyName(EnchantPropertyType property);
    /// What one enchant adds; 1 outside the enumeration.
    static float GetEnchantValue(EnchantPropertyType property);
    static std::string FormatValue(EnchantPropertyType property, float value);
};

} // namespace ringpath::game
