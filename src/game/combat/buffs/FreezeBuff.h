#pragma once

#include "game/combat/buffs/Buff.h"

namespace ringpath::game {

/// Freeze: layers that the speed-bar AI spends one at a time, each making one load of the holder's bar slower.
/// `remainingRounds` counts the layers.
class FreezeBuff : public Buff {
public:
    FreezeBuff();

    std::string BuffDescription() const override;
    void ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage) override;
    /// Spends a layer as the holder's bar starts loading; the last one takes the buff off.
    void ConsumeOneStack();

private:
    RINGPATH_FIELDS(FreezeBuff, Buff)
};

} // namespace ringpath::game
