/*
 * Declares an effect with two pieces of state: the amount read at initialization and the flag that
 * limits it to one hit per battle.
 */
#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

struct AttackDamageMessage;
class Character;
class SkillRelease;

/// The wearer's first hit of each battle deals bonus damage before defence.
class FirstStrikeEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(FirstStrike:(\d+))", "FirstStrike:N", "战斗首次攻击伤害+N", "FirstStrike:8"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    // Flat damage, not a percentage; it stays 0 when the modifier text has no matching entry.
    int bonusDamage = 0;
    // Set by OnMakeAttack, cleared by Initialize and OnBattleStart.
    bool hasTriggered = false;

    RINGPATH_FIELDS(FirstStrikeEffect, EquipmentEffect)

protected:
    void OnBattleStart() override;
    void OnBindBattle(Battle& battle) override;

private:
    void OnMakeAttack(const std::shared_ptr<AttackDamageMessage>& hit, Ref<SkillRelease> sender, Ref<Character> target);
};

} // namespace ringpath::game
