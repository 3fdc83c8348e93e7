/*
 * Answers one animation event with a run of slashes. OnAttackEvent checks that the event belongs
 * to the current cast, then calls ComboHit hitCount times within the same call; each pass releases
 * a strike at the first target or, when that target is gone or dead, shows the effect alone.
 */
#include "game/combat/skills/attacks/ComboSlashSkill.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/skills/CustomSkillReleaseData.h"
#include "game/combat/skills/SkillRelease.h"

#include <exception>

namespace ringpath::game {

RINGPATH_REGISTER(ComboSlashSkill)

float ComboSlashSkill::GetDamage() const
{
    // Damage of one slash: an attack of 100 gives 70, so the default two slashes offer 140.
    return HolderAttack() * damagePerHit;
}

void ComboSlashSkill::OnAttackEvent(const engine::TrackEntry& trackEntry, const engine::AnimationEvent& e)
{
    // Events from a track entry other than the current cast's are dropped.
    if (&trackEntry != currentTrackEntry.get() || e.name != "act" || !self || !self->IsActiveLife())
        return;
    try {
        for (int i = 1; i <= hitCount; ++i) {
            currentHit = i;
            // Read anew for each slash, since the one before may have removed the target; the
            // holder's position is the fallback aim.
            const Ref<Body> first = Targets.empty() ? nullptr : Targets.front();
            ComboHit(i, GetDamage(), first ? first->GetNode()->Position() : self->GetNode()->Position());
        }
    } catch (const std::exception& error) {
        Log::Error(GetNode()->Name() + " : " + error.what());
        throw;
    }
    Log::Info(Format("⚔️ 连斩：攻击{0}次，每次{1}%伤害", hitCount, damagePerHit * 100));
}

void ComboSlashSkill::ComboHit(int index, float damage, Vector3 aim)
{
    // Slashes alternate their direction.
    const Vector3 turn(0, index % 2 == 1 ? 0.0f : 180.0f, 0);
    const Ref<GraphicEffectManager> manager = GraphicEffectManager::singleton();
    if (Targets.empty() || !Targets.front() || !Targets.front()->IsActiveLife()) {
        Log::Info("攻击落空");
        if (manager)
            manager->Leap(
                {.name = hitEffect, .position = aim, .localEulerAngles = turn, .localScale = Vector3(hitEffectScale)});
        return;
    }
    CustomSkillReleaseData data = MakeReleaseData(damage, hitEffect);
    // Index 1 gives depth 0, the one depth that thorns answer; index 2 gives 1.
    data.depth = index - 1;
    // Copies the turn, a local of this call, and places the effect at the release unless another
    // position is chosen and the struck body still exists.
    data.effectFuncOnAttackEnemy = {
        this, [this, turn](Ref<Body> hit, Ref<SkillRelease> release) {
            const Ref<GraphicEffectManager> effects = GraphicEffectManager::singleton();
            if (!effects || !release)
                return;
            Vector3 at = release->GetNode()->Position();
            if (hitEffectReleasePosition != HitEffect释放位置::Release位置 && hit)
                at = hitEffectReleasePosition == HitEffect释放位置::对方中心 ? hit->gravityCenterPosition()
                                                                             : hit->footPosition();
            effects->Leap(
                {.name = hitEffect, .position = at, .localEulerAngles = turn, .localScale = Vector3(hitEffectScale)});
        }};
    ReleaseTarget(data);
}

} // namespace ringpath::game
