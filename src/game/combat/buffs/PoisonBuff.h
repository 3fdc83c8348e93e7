#pragma once

#include "game/combat/buffs/Buff.h"

namespace ringpath::game {

/// Poison: on each of the holder's actions it deals its stacks as true damage and halves them, and leaves after the
/// tick of one stack. Applications add stacks.
class PoisonBuff : public Buff {
public:
    PoisonBuff();

    std::string BuffDescription() const override;
    void OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage) override;
    void ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage) override;

    int poisonStacks = 0;

protected:
    void OnHolderAction() override;

private:
    RINGPATH_FIELDS(PoisonBuff, Buff)
};

} // namespace ringpath::game
