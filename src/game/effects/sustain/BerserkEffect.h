/*
 * Declares the step-based attack effect together with its two accepted spellings, "Berserk:20:6"
 * and "Berserk:20@6".
 */
#pragma once

#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <string>

namespace ringpath::game {

struct AttackDamageMessage;
class SkillRelease;
class Character;

/// Attack rises in steps with the health already lost; only a hit received re-evaluates it.
class BerserkEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Berserk:(\d+))", "Berserk:P:N", "每损失P%血量攻击+N%", "Berserk:20:6"},
    };
    static constexpr std::string_view StandardPattern = R"(Berserk:(\d+(?:\([+\-]?\d+\))?):(\d+(?:\([+\-]?\d+\))?))";
    // Must keep the same group order as StandardPattern, because Initialize reads both matches
    // alike.
    static constexpr std::string_view AltPattern = R"(Berserk:(\d+(?:\([+\-]?\d+\))?)@(\d+(?:\([+\-]?\d+\))?))";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;
    void UpdateBerserkBonus();

    // Health loss per step, in percent; Initialize brings it into the range 1 to 100.
    int hpPercentThreshold = 20;
    int attackPercentBonus = 6;
    // A fraction despite its name: 0.12 stands for +12%. UpdateBerserkBonus compares against it to
    // skip unchanged results.
    float lastAppliedPercent = 0;

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void OnGetDamage(Ref<Character> from, Ref<Character> self, const std::shared_ptr<AttackDamageMessage>& message);
    std::string buffKey;

    RINGPATH_FIELDS(BerserkEffect, EquipmentEffect)
};

} // namespace ringpath::game
