#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

struct AttackDamageMessage;
class Character;
class SkillRelease;

/// Every hit of the wearer ignores a further share of the target's defence.
class ArmorPenEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(ArmorPen:(\d+))", "ArmorPen:N", "护甲穿透+N%", "ArmorPen:5"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    /// As a fraction of the target's defence.
    float armorPenPercent = 0;

    RINGPATH_FIELDS(ArmorPenEffect, EquipmentEffect)

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void OnMakeAttack(const std::shared_ptr<AttackDamageMessage>& hit, Ref<SkillRelease> sender, Ref<Character> target);
};

} // namespace ringpath::game
