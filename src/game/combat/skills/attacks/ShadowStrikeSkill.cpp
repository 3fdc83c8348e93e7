/*
 * Keeps one flag per skill that makes the first attack of a battle stronger. GetDamage only reads
 * it and CreateSkillRelease clears it, so the damage has to be taken before the release is
 * created. The battle-end event sets it again.
 */
#include "game/combat/skills/attacks/ShadowStrikeSkill.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/skills/CustomSkillReleaseData.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {

RINGPATH_REGISTER(ShadowStrikeSkill)

void ShadowStrikeSkill::OnAdd(int index, Ref<Body> body)
{
    DefaultAnimSkill::OnAdd(index, body);
    isFirstAttack = true;
    GameContent::battleContent().UOnEndBattle.Add(this, &ShadowStrikeSkill::OnBattleEnd);
}

void ShadowStrikeSkill::OnRemove()
{
    GameContent::battleContent().UOnEndBattle.Remove(this, &ShadowStrikeSkill::OnBattleEnd);
}

void ShadowStrikeSkill::OnBattleEnd(GameContext&)
{
    isFirstAttack = true;
}

float ShadowStrikeSkill::GetDamage() const
{
    if (!isFirstAttack)
        return HolderAttack();
    Log::Info(Format("🌑 暗影突袭：首次攻击暴击！伤害x{0}", critDamageMultiplier));
    return HolderAttack() * critDamageMultiplier;
}

void ShadowStrikeSkill::CreateSkillRelease(float damage, Vector3)
{
    const GraphicEffectName effect = isFirstAttack ? critHitEffect : hitEffect;
    // Cleared after the effect is chosen and before the miss check, so a missed ambush is spent
    // too.
    isFirstAttack = false;
    if (!MissedTarget(effect, true))
        ReleaseTarget(MakeReleaseData(damage, effect));
}

} // namespace ringpath::game
