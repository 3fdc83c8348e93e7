#pragma once

#include "game/effects/EquipmentEffect.h"

#include <algorithm>
#include <vector>

namespace ringpath::game {

/// Takes out the first gathered record of that source: the same item and the same modifier string. A source that
/// was never gathered takes nothing out.
template <class Record>
void EraseGatheredSource(std::vector<Record>& records, const EffectSource& source)
{
    const auto found = std::ranges::find_if(records, [&](const Record& each) {
        return each.source.item == source.item && each.source.modifiers == source.modifiers;
    });
    if (found != records.end())
        records.erase(found);
}

} // namespace ringpath::game
