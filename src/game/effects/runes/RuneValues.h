#pragma once

#include "game/effects/EquipmentEffect.h"

#include <string_view>
#include <utility>

namespace ringpath::game {

/// N and M of a rune's own entry ("Doom:20:5" gives 20 and 5), each grown by its quality increment; 0 for a
/// missing number. Read from the entry itself, so that entries before it in the string lend it nothing.
std::pair<float, float> RuneValues(std::string_view modifiers, std::string_view name, const ItemPtr& item);

/// The two numbers of a match whose groups 1 and 3 hold N and M and groups 2 and 4 their optional increments, each
/// grown by the item's quality.
std::pair<float, float> GrownPair(const Match& match, const ItemPtr& item);

} // namespace ringpath::game
