/*
 * Makes attacks repeat while the timed buff is active. The base class runs the buff, and this
 * class adds a listener on the battle's attack event that asks the holder's AI for another strike
 * with the same skill on the same target. The AI's ComboDepth is what ends the chain.
 */
#include "game/combat/skills/support/SuDongDongComboSkill.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/SpeedAutoAI.h"
#include "game/combat/skills/SkillRelease.h"

namespace ringpath::game {

RINGPATH_REGISTER(SuDongDongComboSkill)

SuDongDongComboSkill::SuDongDongComboSkill()
{
    duration = 3;
}

void SuDongDongComboSkill::OnAdd(int index, Ref<Body> body)
{
    TimedBuffSkill::OnAdd(index, body);
    // Without a battle nothing is subscribed, and OnRemove makes the same check.
    if (const Ref<Battle> battle = body ? body->battle() : nullptr)
        battle->mOnMakeAttack.Add(this, &SuDongDongComboSkill::OnMakeAttack);
}

void SuDongDongComboSkill::OnRemove()
{
    TimedBuffSkill::OnRemove();
    if (const Ref<Battle> battle = self ? self->battle() : nullptr)
        battle->mOnMakeAttack.Remove(this, &SuDongDongComboSkill::OnMakeAttack);
}

// No stat changes here: the buff works through isActive, which OnMakeAttack checks.
void SuDongDongComboSkill::Apply(const BodyList&) {}

void SuDongDongComboSkill::OnMakeAttack(Ref<SkillRelease> sender, Ref<Body> target,
                                        const std::shared_ptr<AttackDamageMessage>&)
{
    if (!isActive || !target || !target->IsActiveLife() || !sender || !sender->fromSkill)
        return;
    const Ref<SpeedAutoAI> ai = self->GetNode()->GetInChildren<SpeedAutoAI>(Search::IncludeInactive);
    // With a maximum of 3, depths 0, 1 and 2 go on and 3 stops, so extra attacks cannot trigger
    // more past the limit.
    if (!ai || ai->ComboDepth >= maxComboCount)
        return;
    ai->TriggerCombo(sender->fromSkill, {target});
    Log::Info(Format("⚡ 苏咚咚连击！触发第{0}次额外攻击", ai->ComboDepth + 1));
}

std::string SuDongDongComboSkill::Description() const
{
    return Format("连击强化 必定连击{0}次", maxComboCount);
}

std::string SuDongDongComboSkill::CastLog() const
{
    return Format("⚡ 苏咚咚释放连击强化！必定连击{0}次，持续{1}回合", maxComboCount, duration);
}

std::string SuDongDongComboSkill::EndLog() const
{
    return "⚡ 连击强化效果结束";
}

} // namespace ringpath::game
