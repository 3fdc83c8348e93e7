#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ringpath::check {

/// A modifier string that a player can come to wear, and what brings it: an item's row, an enchantment or a mythic
/// effect.
struct Carrier {
    enum class Source { Item, Enchantment, Mythic };

    std::string modifiers;
    Source source = Source::Item;
    /// The item's name, for an item's row.
    std::string item;
};

/// Every item's modifiers, with their quality resolved and as written, every mythic effect's and every enchantment's.
/// Reads the item table and the mythic effects: `DataManager::Init` and `MythicEffectManager::Init` come first.
std::vector<Carrier> Carriers();

/// A buff that the hero drives from what it wears, and whether a modifier string holds it.
using WornBuff = std::pair<std::string_view, std::function<bool(std::string_view)>>;
const std::vector<WornBuff>& WornBuffs();

} // namespace ringpath::check
