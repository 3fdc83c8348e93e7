#pragma once

#include "engine/core/Ref.h"
#include "game/combat/stats/PropertyType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringpath::game {

class Body;
class Character;
struct EnchantmentData;
class Hero;
class ItemInstance;
enum class EnchantPropertyType : int;
using ItemPtr = std::shared_ptr<ItemInstance>;

/// Puts an item's enchantment on its wearer twice over: its stat entries as a stat source under the item's own key,
/// and its effect entries through the `EquipmentEffectManager`. What was applied (key, properties and string) is
/// remembered per item, and a removal takes off exactly that, once, whatever the enchantment has become since.
class EnchantEffectHelper {
public:
    static void ApplyEnchantEffects(const ItemPtr& item, Ref<Character> character, Ref<Body> body, Ref<Hero> hero);
    static void RemoveEnchantEffects(const ItemPtr& item, Ref<Character> character, Ref<Body> body, Ref<Hero> hero);

    /// The modifier string of the active slots, in slot order, joined with ",".
    static std::string GetEnchantModifiers(const EnchantmentData* enchantment);
    static std::string ConvertToModifier(EnchantPropertyType type, float value);
    static std::optional<PropertyType> ConvertToPropertyType(EnchantPropertyType type);
    static std::vector<PropertyType> GetAffectedPropertyTypes(const EnchantmentData* enchantment);
    /// "Enchant_{name}_{seed}", or "Enchant_{name}" for seed 0.
    static std::string GetEnchantKey(const ItemInstance* item);
};

/// The same for a mythic item's mythic effect, whose modifier text comes from the mythic-effect table.
class MythicEffectHelper {
public:
    static void ApplyMythicEffects(const ItemPtr& item, Ref<Character> character, Ref<Body> body, Ref<Hero> hero);
    static void RemoveMythicEffects(const ItemPtr& item, Ref<Character> character, Ref<Body> body, Ref<Hero> hero);

    /// "Mythic_{name}_{seed}", or "Mythic_{name}" for seed 0.
    static std::string GetMythicKey(const ItemInstance* item);
};

} // namespace ringpath::game
