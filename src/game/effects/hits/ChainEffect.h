#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// Every kill of the wearer deals a share of its attack, as true damage, to each other living enemy; a kill made so
/// chains again.
class ChainEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Chain:(\d+))", "Chain:N", "连锁：击杀敌人时对周围造成N%伤害", "Chain:100"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    /// As a fraction of the wearer's attack.
    float chainPercent = 0;

    RINGPATH_FIELDS(ChainEffect, EquipmentEffect)

private:
    void OnMakeKill(Ref<Body> killer, Ref<Body> victim);
};

} // namespace ringpath::game
