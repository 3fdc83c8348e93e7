#pragma once

#include "game/effects/EquipmentEffect.h"

#include <vector>

namespace ringpath::game {

/// At each battle start either extra volleys of all worn bows, or a percentage attack bonus for some of the
/// wearer's rounds. Every worn item with the entry adds its shots or bonus; the duration is the longest.
class BattleStartBowAttackBuff : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(BattleBowAttack:[+]?(\d+))", "BattleBowAttack:N 或 BattleBowAttack:+N@D", "战斗开始弓效果",
         "BattleBowAttack:+5@6"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;
    bool AddSource(const EffectSource& source) override;
    bool RemoveSource(const EffectSource& source) override;
    bool StaysWithoutSources() const override { return false; }

    void AddEffectData(const std::string& modifiers, const ItemPtr& sourceItem);

    int shootCount = 0;
    /// Percent.
    int attackBonus = 0;
    int durationRounds = 0;
    bool hasBonusEffect = false;
    int remainingRounds = 0;
    std::string buffKey;

protected:
    void OnBattleCreated() override;
    void OnOwnerAction() override;

private:
    /// What one worn item gave, so that taking it off takes exactly that away.
    struct SourceData {
        ItemPtr item;
        int shoot = 0;
        int bonus = 0;
        int duration = 0;
        bool bonusMode = false;
    };

    void ParseAndAddEffectData(const std::string& modifiers, const ItemPtr& sourceItem);
    void Recount();
    void ApplyBowAttackBonus();
    void RemoveBowAttackBonus();
    std::string LabelText() const;

    std::vector<SourceData> sources;

public:
    RINGPATH_FIELDS(BattleStartBowAttackBuff, EquipmentEffect)
};

} // namespace ringpath::game
