#pragma once

#include "game/combat/buffs/StackableEffectBuff.h"

namespace ringpath::game {

/// Stacks of flat defence, kept on the holder as one source rebuilt from the stacks that are left.
class DefenseBuff : public StackableEffectBuff {
public:
    static constexpr std::string_view BuffKey = "DefenseBuff";

    void OnAdd() override;
    void ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage) override;
    void OnRemove() override;
    std::string EffectUnit() const override { return ""; }
    std::string EffectName() const override { return "防御"; }

protected:
    void RecountLevel() override;
    void OnStacksChanged() override;

private:
    void ApplyDefenseBonus();
    void RemoveDefenseBonus();

    RINGPATH_FIELDS(DefenseBuff, StackableEffectBuff)
};

} // namespace ringpath::game
