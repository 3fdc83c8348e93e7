#pragma once

#include "game/combat/buffs/DamagePerRoundBuff.h"

namespace ringpath::game {

/// Bleed: a share of the causing hit as true damage on each of the holder's actions. A new application replaces the
/// rounds and keeps the larger damage. It outlives the battle and ticks again in the next one.
class BleedBuff : public DamagePerRoundBuff {
public:
    static constexpr float BLEED_RATIO = 0.3f;

    BleedBuff();

    void OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage) override;
    void ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage) override;

private:
    RINGPATH_FIELDS(BleedBuff, DamagePerRoundBuff)
};

} // namespace ringpath::game
