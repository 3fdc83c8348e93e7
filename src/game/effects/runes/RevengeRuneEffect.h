/*
 * Declares a rune effect that holds one percentage and one flag, and has two battle message
 * handlers. OnBindBattle is the per-battle hook, and OnHit and OnAttack share the two public
 * fields.
 */
#pragma once

#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

// Forward declarations are enough here, because these types appear only inside shared_ptr and Ref
// parameters.
struct AttackDamageMessage;
class SkillRelease;
class Character;

/// The first attack after being hit is stronger; the grudge outlives a battle.
class RevengeRuneEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Revenge:(\d+))", "Revenge:N", "复仇：受击后下次攻击+N%", "Revenge:50"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    float bonusPercent = 0;
    // A flag and not a count, so several hits in a row leave the same state as one.
    bool hasRevenge = false;

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void OnHit(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender);
    void OnAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender, Ref<Character> target);

    RINGPATH_FIELDS(RevengeRuneEffect, EquipmentEffect)
};

} // namespace ringpath::game
