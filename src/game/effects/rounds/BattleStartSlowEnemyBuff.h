#pragma once

#include "engine/async/Routine.h"
#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// Slow layers on every living enemy when a battle starts, a frame later, once the battle holds its bodies.
class BattleStartSlowEnemyBuff : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(BattleSlowEnemy:\+(\d+)@(\d+))", "BattleSlowEnemy:+N@M", "战斗开始给敌人N层减速，持续M回合",
         "BattleSlowEnemy:+3@3"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;

    int slowLevel = 0;
    /// In rounds of each enemy.
    int duration = 0;

    RINGPATH_FIELDS(BattleStartSlowEnemyBuff, EquipmentEffect)

protected:
    void OnBattleStart() override;

private:
    Routine SlowEnemiesNextFrame();
};

} // namespace ringpath::game
