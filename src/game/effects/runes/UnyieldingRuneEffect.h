/*
 * Declares a rune effect that holds a single number and changes incoming hits through one handler,
 * bound for each battle.
 */
#pragma once

#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

struct AttackDamageMessage;
class SkillRelease;
class Character;

/// Hits hurt less while the wearer is below a fifth of its health.
class UnyieldingRuneEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Unyielding:(\d+))", "Unyielding:N", "不屈：生命<20%时减伤N%", "Unyielding:30"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    // A fraction, N / 100: 30 in the entry is stored as 0.3, and 0 leaves hits as they are.
    float damageReduction = 0;

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void OnHit(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender);

    RINGPATH_FIELDS(UnyieldingRuneEffect, EquipmentEffect)
};

} // namespace ringpath::game
