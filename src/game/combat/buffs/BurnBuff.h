#pragma once

#include "game/combat/buffs/DamagePerRoundBuff.h"

namespace ringpath::game {

/// Burn: a fixed true damage on each of the holder's actions for its rounds. Applications add rounds and damage.
class BurnBuff : public DamagePerRoundBuff {
public:
    BurnBuff();

    void OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage) override;
    void ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage) override;

private:
    RINGPATH_FIELDS(BurnBuff, DamagePerRoundBuff)
};

} // namespace ringpath::game
