#include "game/effects/EnchantEffectHelper.h"

namespace ringpath::game {

// TODO(#14): the helpers' rules; for now an enchantment or a mythic effect changes nothing.
void EnchantEffectHelper::ApplyEnchantEffects(const ItemPtr&, Ref<Character>, Ref<Body>, Ref<Hero>) {}
void EnchantEffectHelper::RemoveEnchantEffects(const ItemPtr&, Ref<Character>, Ref<Body>, Ref<Hero>) {}

} // namespace ringpath::game
