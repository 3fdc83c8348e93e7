#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

struct AttackDamageMessage;
class Character;
class SkillRelease;

/// Every N-th hit of the wearer in a battle is a crit with bonus damage before defence.
class CritOnNthEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(CritOnNth:(\d+):(\d+))", "CritOnNth:N:D", "第N次攻击暴击+D伤害", "CritOnNth:4:20"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;

    int nthAttack = 0;
    int critDamage = 0;
    int attackCount = 0;

    RINGPATH_FIELDS(CritOnNthEffect, EquipmentEffect)

protected:
    void OnBattleStart() override;
    void OnBindBattle(Battle& battle) override;

private:
    void OnMakeAttack(const std::shared_ptr<AttackDamageMessage>& hit, Ref<SkillRelease> sender, Ref<Character> target);
};

} // namespace ringpath::game
