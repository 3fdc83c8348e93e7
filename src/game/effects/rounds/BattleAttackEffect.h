#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// Flat attack for the wearer's first M rounds of each battle.
class BattleAttackEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(BattleAttack:(\d+)@(\d+))", "BattleAttack:N@M", "战斗开始攻击+N，持续M回合", "BattleAttack:3@6"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;
    /// Ends the bonus early; nothing when it is not in force.
    void RemoveAttackBuff();

    int attackBonus = 0;
    /// In rounds of the wearer.
    int duration = 0;
    std::string buffKey;
    RoundCount remainingRounds;
    bool isActive = false;

    RINGPATH_FIELDS(BattleAttackEffect, EquipmentEffect)

protected:
    void OnBattleStart() override;
    void OnOwnerAction() override;
    void OnBattleEnd() override;
};

} // namespace ringpath::game
