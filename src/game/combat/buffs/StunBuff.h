#pragma once

#include "game/combat/buffs/Buff.h"

namespace ringpath::game {

/// Stun: the speed-bar AI turns the holder's next bar into a wait of `stunDuration` seconds that ends without an
/// action, then calls `OnStunComplete`.
class StunBuff : public Buff {
public:
    StunBuff();

    static constexpr float MinDuration = 1;

    std::string BuffDescription() const override { return "眩晕"; }
    void OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage) override;
    void ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage) override;
    void OnStunComplete();

    /// Seconds.
    float stunDuration = 2;

private:
    RINGPATH_FIELDS(StunBuff, Buff, stunDuration)
};

} // namespace ringpath::game
