#pragma once

#include "game/effects/onhit/OnHitStatusEffect.h"

namespace ringpath::game {

/// 中毒: poison stacks on every hit. An entry of three numbers (chance, stacks, rounds) is the hero's poison on hit
/// instead, and does not make this effect.
class PoisonEffect : public OnHitStatusEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Poison:(\d+)(?!\d|(?:\(\+\d+\))?:\d+(?:\(\+\d+\))?:\d))", "Poison:N", "中毒：攻击附加N层中毒", "Poison:2"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    int poisonStacks = 0;

    RINGPATH_FIELDS(PoisonEffect, OnHitStatusEffect, poisonStacks)

protected:
    void OnHit(const SkillRelease& release, Ref<Body> target) override;
};

} // namespace ringpath::game
