#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

struct AttackDamageMessage;
class SkillRelease;

/// Every critical hit of the wearer makes it act again at once with the same skill against the same target.
class CritComboEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {"CritCombo", "CritCombo", "暴击必定触发连击", "CritCombo"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    RINGPATH_FIELDS(CritComboEffect, EquipmentEffect)

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void OnMakeAttack(Ref<SkillRelease> sender, Ref<Body> target, const std::shared_ptr<AttackDamageMessage>& hit);
};

} // namespace ringpath::game
