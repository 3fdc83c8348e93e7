#pragma once

#include "game/combat/buffs/Buff.h"

namespace ringpath::game {

/// The lightning mark: deals nothing itself, and holds the points that the lightning effect adds to its strikes.
/// A bare component made on its own child object; it ends with the battle.
class LightningDebuff : public Buff {
public:
    LightningDebuff();

    int LightningValue() const { return lightningValue; }

    std::string BuffDescription() const override;
    void OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage) override;
    void ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage) override;

    int lightningValue = 0;

private:
    RINGPATH_FIELDS(LightningDebuff, Buff)
};

} // namespace ringpath::game
