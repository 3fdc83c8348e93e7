#pragma once

#include "game/combat/buffs/BuffID.h"

#include <string>
#include <string_view>

namespace ringpath::game {

/// The short labels of the health bar's list of buffs, shields and bows, and the bow's detail text.
class BuffDisplayHelper {
public:
    static std::string GetShortName(BuffID buffID);
    /// The label of a free description: the text before its first space or "(", or all of it.
    static std::string ExtractShortName(std::string_view buffDescription);
    static std::string FormatSimple(std::string_view shortName, int remainingRounds);
    static std::string FormatShield(float value);
    static std::string FormatBow(int remainingActions, float damage, bool hasArrow);
    /// `interval` is the bow's own count of actions between shots.
    static std::string GetBowDetail(int remainingActions, float damage, bool hasArrow, int interval);
};

} // namespace ringpath::game
