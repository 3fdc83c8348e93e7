#pragma once

#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

/// Every kill stacks timed flat attack; the stacks outlive a battle.
class SoulDrainRuneEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(SoulDrain:(\d+):(\d+))", "SoulDrain:N:M", "吸魂：击杀敌人+N攻击，持续M回合", "SoulDrain:5:3"},
    };
    static constexpr int MaxStacks = 20;
    static constexpr const char* BuffKey = "SoulDrainAtk";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    void RefreshAttackBonus();

    int attackBonus = 0;
    int duration = 0;
    /// The remaining rounds of each stack.
    std::vector<int> stackRounds;

protected:
    void OnOwnerAction() override;

private:
    void OnMakeKill(Ref<Body> killer, Ref<Body> killed);

    RINGPATH_FIELDS(SoulDrainRuneEffect, EquipmentEffect)
};

} // namespace ringpath::game
