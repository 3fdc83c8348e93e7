#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

struct AttackDamageMessage;
class SkillRelease;

/// Every hit of the wearer also strikes each other living enemy for a share of its damage, as ordinary hits of the
/// same skill one level deeper, so that they splash no further.
class SplashEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Splash:(\d+))", "Splash:N", "溅射：攻击对周围敌人造成N%伤害", "Splash:50"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    /// As a fraction of the causing hit's final damage.
    float splashPercent = 0;

    RINGPATH_FIELDS(SplashEffect, EquipmentEffect)

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void OnMakeAttack(Ref<SkillRelease> sender, Ref<Body> target, const std::shared_ptr<AttackDamageMessage>& hit);
};

} // namespace ringpath::game
