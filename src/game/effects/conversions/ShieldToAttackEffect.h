#pragma once

#include "game/effects/conversions/StatConversionEffect.h"

namespace ringpath::game {

class Character;
class SkillRelease;
struct AttackDamageMessage;

/// N points of attack per point of the wearer's current shield, recomputed before each of its attacks and taken off
/// at every battle's end.
class ShieldToAttackEffect : public StatConversionEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(ShieldToAtk:(\d+(?:\.\d+)?)(?:\(\+(\d+(?:\.\d+)?)\))?)", "ShieldToAtk:N(+G)", "每1护盾增加N攻击",
         "ShieldToAtk:1(+0.5)"},
    };
    static constexpr const char* EFFECT_KEY = "ShieldToAtk";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;

    /// Rewrites the bonus every time, changed or not; takes no conversion lock.
    void RecalculateBonus();
    /// Takes the source off; the label keeps its last text until the next recalculation.
    void RemoveBonus();

    float conversionRatio = 0;
    float lastBonus = 0;

    RINGPATH_FIELDS(ShieldToAttackEffect, StatConversionEffect, conversionRatio, lastBonus)

protected:
    /// Computes only on its hooks.
    void ComputeFirst() override {}
    void OnBattleCreated() override { RecalculateBonus(); }
    void OnOwnerAction() override { RecalculateBonus(); }
    void OnBattleEnd() override { RemoveBonus(); }
    void OnBindBattle(Battle& battle) override;

private:
    void OnMakeAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender,
                      Ref<Character> target);
};

} // namespace ringpath::game
