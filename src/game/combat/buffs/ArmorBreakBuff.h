#pragma once

#include "game/combat/buffs/Buff.h"

namespace ringpath::game {

/// Armour break: the holder's defence loses a percent of its flat sum for some rounds. A weaker or shorter
/// application never weakens or shortens it.
class ArmorBreakBuff : public Buff {
public:
    ArmorBreakBuff();

    std::string BuffDescription() const override;
    void ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage) override;
    void OnRemove() override;

    std::string modifierKey = "破甲Buff";
    int reducePercent = 0;

protected:
    void OnHolderAction() override;

private:
    void ApplyEffect();
    void RemoveEffect();

    RINGPATH_FIELDS(ArmorBreakBuff, Buff, modifierKey, reducePercent)
};

} // namespace ringpath::game
