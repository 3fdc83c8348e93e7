#pragma once

#include "game/combat/buffs/Buff.h"

namespace ringpath::game {

/// Burn: a fixed true damage on each of the holder's actions for its rounds. Applications add rounds and damage.
class BurnBuff : public Buff {
public:
    std::string BuffDescription() const override;
    void OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage) override;
    void OnAdd() override;
    void ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage) override;
    void OnRemove() override;

    float damagePerRound = 0;

protected:
    void OnHolderAction() override;

private:
    RINGPATH_FIELDS(BurnBuff, Buff)
};

} // namespace ringpath::game
