#pragma once

#include "game/effects/onhit/OnHitStatusEffect.h"

namespace ringpath::game {

/// 点燃: a chance on every hit to set the target on fire, for some damage on each of its actions for some rounds.
class IgniteEffect : public OnHitStatusEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Ignite:(\d+):(\d+):(\d+))", "Ignite:P:N:M", "点燃：P%概率附加N点/回合点燃，持续M回合", "Ignite:100:3:4"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    int chance = 0;
    int damagePerRound = 0;
    int duration = 0;

    RINGPATH_FIELDS(IgniteEffect, OnHitStatusEffect, chance, damagePerRound, duration)

protected:
    void OnHit(const SkillRelease& release, Ref<Body> target) override;
};

} // namespace ringpath::game
