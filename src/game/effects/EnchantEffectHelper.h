#pragma once

#include "engine/core/Ref.h"

namespace ringpath::game {

class Body;
class Character;
class Hero;
class ItemInstance;

/// Puts an item's enchantment on its wearer as stat modifiers and equipment effects, and takes it off again.
/// TODO(#14): the helper itself; until then an enchantment changes no stats, and both calls do nothing.
class EnchantEffectHelper {
public:
    static void ApplyEnchantEffects(const ItemInstance& /*item*/, Ref<Character> /*character*/, Ref<Body> /*body*/,
                                    Ref<Hero> /*hero*/)
    {}
    static void RemoveEnchantEffects(const ItemInstance& /*item*/, Ref<Character> /*character*/, Ref<Body> /*body*/,
                                     Ref<Hero> /*hero*/)
    {}
};

} // namespace ringpath::game
