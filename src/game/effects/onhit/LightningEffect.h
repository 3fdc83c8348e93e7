#pragma once

#include "game/effects/onhit/OnHitStatusEffect.h"

namespace ringpath::game {

/// 雷击: every N-th direct hit strikes its target with lightning, which grows by the base damage with each strike on
/// the same target in a battle. The count of hits belongs to the effect and carries over between battles.
class LightningEffect : public OnHitStatusEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Lightning:(\d+):(\d+))", "Lightning:N:M", "雷击：每N次攻击造成M点雷伤（可叠加）", "Lightning:3:15"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    int interval = 0;
    int baseDamage = 0;
    int attackCount = 0;

    RINGPATH_FIELDS(LightningEffect, OnHitStatusEffect, interval, baseDamage, attackCount)

protected:
    void OnHit(const SkillRelease& release, Ref<Body> target) override;
};

} // namespace ringpath::game
