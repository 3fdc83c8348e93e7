#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

struct AttackDamageMessage;
class SkillRelease;

/// A chance on every hit of the wearer to pass a share of its damage, as true damage, to one other living enemy.
class BounceEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Bounce:(\d+):(\d+))", "Bounce:N:M", "弹射：N%概率弹射M%伤害", "Bounce:30:50"},
    };
    static constexpr const char* LabelKey = "BounceEffect";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    /// Both as fractions.
    float bounceChance = 0;
    float bouncePercent = 0;

    RINGPATH_FIELDS(BounceEffect, EquipmentEffect)

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void OnAttack(Ref<SkillRelease> sender, Ref<Body> target, const std::shared_ptr<AttackDamageMessage>& hit);
};

} // namespace ringpath::game
