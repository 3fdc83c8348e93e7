#pragma once

#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <string>

namespace ringpath::game {

struct AttackDamageMessage;
class SkillRelease;
class Character;

/// Attack rises linearly with the health already lost, after every change of health.
class BloodthirstEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Bloodthirst:([\d.]+))", "Bloodthirst:N", "嗜血：每损失1%生命，攻击+N%", "Bloodthirst:1"},
    };
    static constexpr std::string_view Pattern = R"(Bloodthirst:([\d.]+)(?:\(\+[\d.]+\))?)";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;
    void UpdateAttackBonus();

    /// A fraction per percent of health lost.
    float bonusPerPercent = 0;

private:
    void OnChangeHealth(Ref<Character> character, float change);
    std::string buffKey;

    RINGPATH_FIELDS(BloodthirstEffect, EquipmentEffect)
};

} // namespace ringpath::game
