#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

struct AttackDamageMessage;
class SkillRelease;

/// A chance on every hit of the wearer to act again at once with the same skill against the same target.
class ComboEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(ComboAttack:[+]?(\d+))", "ComboAttack:N@M", "连击：N%概率触发额外攻击（M%伤害）", "ComboAttack:25@3"},
        {R"(Combo:(\d+))", "Combo:N", "连击：N%概率触发额外攻击", "Combo:25"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    /// The class's own reader of "N" or "N(+G)": the first number, grown by G per quality step of the item.
    static float ParseValueWithQuality(std::string_view valueStr, const ItemInstance* item);

    /// As a fraction: 0.25 is a quarter of the hits.
    float comboChance = 0;

    RINGPATH_FIELDS(ComboEffect, EquipmentEffect)

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void OnMakeAttack(Ref<SkillRelease> sender, Ref<Body> target, const std::shared_ptr<AttackDamageMessage>& hit);
};

} // namespace ringpath::game
