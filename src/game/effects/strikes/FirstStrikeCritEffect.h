/*
 * Declares an effect whose whole state is one flag, used up by the attack handler and rearmed by
 * the two battle events.
 */
#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

struct AttackDamageMessage;
class Character;
class SkillRelease;

/// The wearer's first hit of each battle cannot be dodged and is a crit.
class FirstStrikeCritEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {"FirstCrit", "FirstCrit", "第一次攻击必中且暴击", "FirstCrit"},
    };
    // Names the label that Initialize shows on the wearer.
    static constexpr const char* LabelKey = "FirstCrit";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;

    // True from the wearer's first hit until the battle ends or another one starts.
    bool hasTriggered = false;

    RINGPATH_FIELDS(FirstStrikeCritEffect, EquipmentEffect)

protected:
    void OnBattleStart() override;
    void OnBattleEnd() override;
    void OnBindBattle(Battle& battle) override;

private:
    void OnMakeAttack(const std::shared_ptr<AttackDamageMessage>& hit, Ref<SkillRelease> sender, Ref<Character> target);
};

} // namespace ringpath::game
