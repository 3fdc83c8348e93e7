#pragma once

#include "game/effects/EquipmentEffect.h"

#include <vector>

namespace ringpath::game {

struct AttackDamageMessage;
class Skill;
class SkillRelease;
class SpeedAutoAI;

/// Makes a combo one action longer: a hit of the first extra action records one more, which the wearer's AI runs
/// right after that action completes.
class TripleComboEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {"TripleCombo", "TripleCombo", "连击额外触发1次", "TripleCombo"},
    };
    static constexpr const char* LabelKey = "TripleCombo";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;

    Ref<SpeedAutoAI> speedAI;
    int pendingExtraCombos = 0;
    Ref<Skill> lastComboSkill;
    std::vector<Ref<Body>> lastComboTargets;

    RINGPATH_FIELDS(TripleComboEffect, EquipmentEffect)

protected:
    void OnBattleCreated() override;
    void OnOwnerAction() override;
    void OnBindBattle(Battle& battle) override;

private:
    void OnMakeAttack(Ref<SkillRelease> sender, Ref<Body> target, const std::shared_ptr<AttackDamageMessage>& hit);
    void Forget();
};

} // namespace ringpath::game
