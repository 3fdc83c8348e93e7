/*
 * Declares an effect that gains attack and defence from heals. The per-stack values are fixed at
 * initialization, the totals change during battle, and a flag tracks the event subscription that
 * links the two.
 */
#pragma once

#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <string>

namespace ringpath::game {

/// Every heal of the wearer stacks flat attack and defence, until the next battle starts or ends.
class RegenStackEffect : public EquipmentEffect {
public:
    // Groups 1 and 3 capture N and M; groups 2 and 4 capture their optional "(+G)" growths, so
    // "RegenStack:2:1" also matches.
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(RegenStack:(\d+(?:\.\d+)?)(?:\(\+(\d+(?:\.\d+)?)\))?:(\d+(?:\.\d+)?)(?:\(\+(\d+(?:\.\d+)?)\))?)",
         "RegenStack:N(+G):M(+G)", "回血时叠加N攻击M防御", "RegenStack:0.5(+0.25):0.5(+0.25)"},
    };
    static constexpr const char* EFFECT_KEY = "RegenStack";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    void TrySubscribeToRecoverHealth();
    void UnsubscribeFromRecoverHealth();
    void RemoveAllStacks();

    float attackPerStack = 0;
    float defensePerStack = 0;
    float totalAttackBonus = 0;
    float totalDefenseBonus = 0;
    // True between a successful Add and its removal; keeps the handler registered once.
    bool isSubscribedToRecoverHealth = false;

protected:
    void OnBattleStart() override;
    void OnBattleEnd() override;
    void OnCleanUp() override;

private:
    void OnRecoverHealth(float amount);

    RINGPATH_FIELDS(RegenStackEffect, EquipmentEffect)
};

} // namespace ringpath::game
