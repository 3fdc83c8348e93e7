#pragma once

#include "engine/scene/Asset.h"

namespace ringpath::game {

/// The game-wide tuning asset, "ScriptableObjects/GameSettings": how fast equipment wears.
class GameSettings : public Asset {
public:
    /// None when the asset is absent; then wear takes the factor 1.
    static Ref<GameSettings> Instance();

    float durabilityLossRate = 1;
    /// A factor of the wear of an item that is used to attack.
    float attackDurabilityRate = 1;
    /// A factor of the wear of what the wearer has on when hit.
    float defendDurabilityRate = 1;

    RINGPATH_FIELDS(GameSettings, Asset, durabilityLossRate, attackDurabilityRate, defendDurabilityRate)
};

} // namespace ringpath::game
