#pragma once

#include "game/config/BlueprintQuality.h"

#include <optional>
#include <string_view>

namespace ringpath::game {

/// The blueprints under research and those researched. It lives for the whole process. A save module of the slot.
/// TODO(#12): the system itself; until then it is absent, and creating it makes nothing.
class BlueprintResearchSystem {
public:
    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate() {}
    /// None while the system is absent.
    static BlueprintResearchSystem* Instance() { return nullptr; }

    /// The best quality at which the blueprint of that base name was researched, or none.
    std::optional<BlueprintQuality> GetResearchedQuality(std::string_view) const { return std::nullopt; }
};

} // namespace ringpath::game
