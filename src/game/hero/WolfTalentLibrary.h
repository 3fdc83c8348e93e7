#pragma once

#include "engine/scene/Asset.h"
#include "game/hero/WolfTalentData.h"

#include <span>
#include <vector>

namespace ringpath::game {

/// All wolf talents, the content pack's "WolfTalentLibrary". Each type is expected once; lookups take the first.
class WolfTalentLibrary : public Asset {
public:
    std::span<const WolfTalentData> Talents() const { return talents; }

    /// None when the library lacks the type.
    const WolfTalentData* GetTalent(WolfTalentType type) const;
    /// The first unlocked for every account, else the plain wolf.
    const WolfTalentData* GetDefaultTalent() const;
    /// Replaces the entries with the nineteen built-in talents, without icons: the authoring starting point.
    void InitializeDefaultTalents();

    std::vector<WolfTalentData> talents;

    RINGPATH_FIELDS(WolfTalentLibrary, Asset, talents)
};

} // namespace ringpath::game
