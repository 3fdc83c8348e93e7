/*
 * Declares an effect that pairs a lasting critical bonus with a per-attack chance to deal no
 * damage.
 */
#pragma once

#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

// Forward declarations suffice here, as these types are only named in signatures.
struct AttackDamageMessage;
class SkillRelease;
class Character;

/// A larger critical multiplier, and a chance that an attack hits for nothing.
class GamblerRuneEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Gambler:(\d+):(\d+))", "Gambler:N:M", "赌徒：暴击伤害+N%，M%概率打空", "Gambler:50:20"},
    };
    static constexpr const char* BuffKey = "GamblerCritDmg";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    // A fraction added to the critical multiplier: 50 in the entry is 0.5.
    float critDmgBonus = 0;
    // A probability from 0 to 1.
    float missChance = 0;

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void OnAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender, Ref<Character> target);

    RINGPATH_FIELDS(GamblerRuneEffect, EquipmentEffect)
};

} // namespace ringpath::game
