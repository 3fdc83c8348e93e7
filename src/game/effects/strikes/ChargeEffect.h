#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

struct AttackDamageMessage;
class Character;
class SkillRelease;

/// Every N rounds of the wearer charge its attack by a percentage; the first hit that lands releases the charge. The
/// count and the charge carry over from battle to battle.
class ChargeEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Charge:(\d+):(\d+))", "Charge:N:M", "蓄力：每N回合下次攻击+M%", "Charge:5:100"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    int interval = 0;
    /// As a fraction of attack.
    float bonusPercent = 0;
    int roundCount = 0;
    bool charged = false;
    std::string buffKey;

    RINGPATH_FIELDS(ChargeEffect, EquipmentEffect)

protected:
    void OnOwnerAction() override;
    void OnBindBattle(Battle& battle) override;

private:
    void OnMakeAttack(const std::shared_ptr<AttackDamageMessage>& hit, Ref<SkillRelease> sender, Ref<Character> target);
};

} // namespace ringpath::game
