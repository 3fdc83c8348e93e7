#pragma once

#include "game/combat/skills/support/SelfAnimSkill.h"
#include "game/presentation/effects/GraphicEffectManager.h"

#include <string>

namespace ringpath::game {

class GameContext;

/// The howl: once its animation is done, flat attack and attack speed for a number of the caster's own actions. It
/// is not tied to a battle, so a running howl carries into the next; it ends when the skill is destroyed.
class WolfHowlSkill : public SelfAnimSkill {
public:
    /// A howl replaces a running one.
    void ApplyBuff();
    void RemoveBuff();
    void OnActionComplete(GameContext& ctx, Ref<Body> actionBody);

    float attackBonus = 4;
    float attackSpeedBonus = 2;
    int buffDuration = 5;
    GraphicEffectName effectName = GraphicEffectName::hit_刺耳哨声;
    float effectScale = 1;
    std::string modifierKey = "狼嚎";
    int remainingRounds = 0;

protected:
    void OnCastComplete() override { ApplyBuff(); }
    void OnDestroy() override;

private:
    RINGPATH_FIELDS(WolfHowlSkill, SelfAnimSkill, attackBonus, attackSpeedBonus, buffDuration, effectName, effectScale,
                    modifierKey)
};

} // namespace ringpath::game
