/*
 * Declares an effect that keeps a single number, the share to heal, and needs no reset between
 * battles because hits do not change it.
 */
#pragma once

#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <string>

namespace ringpath::game {

struct AttackDamageMessage;
class SkillRelease;
class Character;

/// Heals the wearer by a share of the damage its hits really deal.
class LifeStealEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(LifeSteal:(\d+))", "LifeSteal:N", "吸血：造成伤害的N%转化为生命值", "LifeSteal:10"},
    };
    // The suffix has a group of its own, so group 1 alone would lose it; Initialize cuts the value
    // out of the whole match instead.
    static constexpr std::string_view Pattern = R"(LifeSteal:(\d+)(?:\(([+\-]?\d+)\))?)";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;
    /// A fraction.
    float lifeStealPercent = 0;

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void OnMakeAttack(Ref<SkillRelease> sender, Ref<Body> target, const std::shared_ptr<AttackDamageMessage>& message);

    RINGPATH_FIELDS(LifeStealEffect, EquipmentEffect)
};

} // namespace ringpath::game
