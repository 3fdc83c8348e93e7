#pragma once

#include "game/combat/skills/DefaultAnimSkill.h"

namespace ringpath::game {

class GameContext;

/// An ambush: the first attack of each battle hits for a multiple of the attack, with its own effect.
class ShadowStrikeSkill : public DefaultAnimSkill {
public:
    void OnAdd(int index, Ref<Body> body) override;
    void OnRemove() override;
    float GetDamage() const override;
    void CreateSkillRelease(float damage, Vector3 worldPos) override;
    void OnBattleEnd(GameContext& ctx);

    float critDamageMultiplier = 2;
    GraphicEffectName critHitEffect = GraphicEffectName::hit_慵懒暴击;
    bool isFirstAttack = true;

private:
    RINGPATH_FIELDS(ShadowStrikeSkill, DefaultAnimSkill, critDamageMultiplier, critHitEffect)
};

} // namespace ringpath::game
