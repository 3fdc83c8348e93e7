#pragma once

#include "game/combat/buffs/Buff.h"

namespace ringpath::game {

/// Bleed: a share of the causing hit as true damage on each of the holder's actions. A new application replaces the
/// rounds and keeps the larger damage. It outlives the battle and ticks again in the next one.
class BleedBuff : public Buff {
public:
    static constexpr float BLEED_RATIO = 0.3f;

    std::string BuffDescription() const override;
    void OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage) override;
    void OnAdd() override;
    void ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage) override;
    void OnRemove() override;

    float damagePerRound = 0;

protected:
    void OnHolderAction() override;

private:
    RINGPATH_FIELDS(BleedBuff, Buff)
};

} // namespace ringpath::game
