#pragma once

#include "game/effects/onhit/OnHitStatusEffect.h"

namespace ringpath::game {

/// 破甲 (the entry ArmorBreak): every hit takes a share of the target's defence for some of its rounds.
class WeakenEffect : public OnHitStatusEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(ArmorBreak:(\d+):(\d+))", "ArmorBreak:N:M", "破甲：攻击使敌人防御-N%，持续M回合", "ArmorBreak:20:3"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    float reducePercent = 0;
    int duration = 0;

    RINGPATH_FIELDS(WeakenEffect, OnHitStatusEffect, reducePercent, duration)

protected:
    void OnHit(const SkillRelease& release, Ref<Body> target) override;
};

} // namespace ringpath::game
