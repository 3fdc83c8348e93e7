#pragma once

#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

struct AttackDamageMessage;
class SkillRelease;
class Character;

/// Every attack costs a share of the maximum health and hits harder, while the wearer can pay.
class SacrificeRuneEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Sacrifice:(\d+):(\d+))", "Sacrifice:N:M", "献祭：攻击消耗N%生命，伤害+M%", "Sacrifice:5:30"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    float hpCostPercent = 0;
    float dmgBonus = 0;

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void OnAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender, Ref<Character> target);

    RINGPATH_FIELDS(SacrificeRuneEffect, EquipmentEffect)
};

} // namespace ringpath::game
