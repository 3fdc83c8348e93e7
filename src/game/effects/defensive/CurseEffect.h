#pragma once

#include "game/effects/EquipmentEffect.h"

#include <memory>

namespace ringpath::game {

class SkillRelease;
struct AttackDamageMessage;

/// 诅咒: every hit from the other side loses N percent for each of M stacks, all of them from the first hit on.
class CurseEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Curse:(\d+))", "Curse:N:M", "诅咒：敌人攻击-N%（最多M层）", "Curse:15:2"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    float reducePercent = 0;
    int maxStacks = 1;

    RINGPATH_FIELDS(CurseEffect, EquipmentEffect, reducePercent, maxStacks)

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void OnEnemyAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender);
};

} // namespace ringpath::game
