#pragma once

#include "game/effects/onhit/OnHitStatusEffect.h"

namespace ringpath::game {

/// 冰冻: a chance on every hit to freeze the target for some rounds; a frozen body charges its speed bar at half pace.
class FreezeEffect : public OnHitStatusEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Freeze:(\d+):(\d+))", "Freeze:P:N", "冰冻：P%概率冻结敌人N回合", "Freeze:15:1"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    int freezeChance = 0;
    int duration = 0;

    RINGPATH_FIELDS(FreezeEffect, OnHitStatusEffect, freezeChance, duration)

protected:
    void OnHit(const SkillRelease& release, Ref<Body> target) override;
};

} // namespace ringpath::game
