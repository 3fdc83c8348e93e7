#pragma once

#include "game/combat/buffs/Buff.h"

namespace ringpath::game {

/// Overweight: halves the hero's attack speed while the backpack is too heavy. The weight check adds and removes it;
/// it stays on a dead hero and across battles.
class OverweightBuff : public Buff {
public:
    OverweightBuff() : Buff(Traits{.harmful = true}) {}

    std::string BuffDescription() const override { return "超重"; }
    void OnAdd() override;
    void ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage) override;
    void OnRemove() override;

    std::string modifierKey = "超重Buff";

protected:
    void OnUpdate() override {}

private:
    void ApplyEffect();
    void RemoveEffect();

    RINGPATH_FIELDS(OverweightBuff, Buff, modifierKey)
};

} // namespace ringpath::game
