#pragma once

#include "engine/scene/Component.h"
#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

struct AttackDamageMessage;
class SkillRelease;
class Character;

/// Less damage from the other camp, at the price of faster enemies in the battle.
class TankingRuneEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(TankingRune:(\d+)(?:\(\+(\d+)\))?:(\d+)(?:\(\+(\d+)\))?)", "TankingRune:N(+G):M(+G)",
         "伤害减免N%，敌人攻速+M%", "TankingRune:15(+3):30(+5)"},
    };
    static constexpr const char* EFFECT_KEY = "TankingRune";
    static constexpr const char* ENEMY_BUFF_KEY = "TankingRuneDebuff";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    void ApplyEnemyDebuff();
    void RemoveEnemyDebuff();
    /// One frame after a battle starts, when its bodies exist; stopped with the component.
    Routine DelayedApplyDebuff();

    float damageReduction = 0;
    float enemyAtkSpeedBonus = 0;

protected:
    void OnBindBattle(Battle& battle) override;
    void OnBattleStart() override;
    void OnBattleEnd() override;
    void OnCleanUp() override;

private:
    void OnGetAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender);

    RINGPATH_FIELDS(TankingRuneEffect, EquipmentEffect)
};

} // namespace ringpath::game
