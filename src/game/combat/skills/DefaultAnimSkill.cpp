/*
 * Runs an animated attack from press to strike. OnSkillDown claims the `Special` state, plays the
 * animation and listens to its track entry; each matching event then goes through OnAttackEvent
 * and CreateSkillRelease, which checks the target, builds a record and hands it to the pool. The
 * first target, its position at the press and the current entry are shared between these steps.
 * Completion detaches the listener and gives the state back.
 */
#include "game/combat/skills/DefaultAnimSkill.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/skills/ArrowSkillRelease.h"
#include "game/combat/skills/CustomSkillReleaseData.h"
#include "game/combat/skills/SkillReleasePool.h"
#include "game/combat/skills/TargetSkillRelease.h"

#include <exception>
#include <limits>

namespace ringpath::game {

RINGPATH_REGISTER(DefaultAnimSkill)

namespace {

void ShowEffect(GraphicEffectName effect, Vector3 position, float scale, Vector3 euler = Vector3(0))
{
    if (const Ref<GraphicEffectManager> manager = GraphicEffectManager::singleton())
        manager->Leap({.name = effect, .position = position, .localEulerAngles = euler, .localScale = Vector3(scale)});
}

} // namespace

bool DefaultAnimSkill::OnSkillDown(const BodyList& target, float& skillHoldTime)
{
    // Stays zero on both early returns, so only a cast that began can report a hold time.
    skillHoldTime = 0;
    if (target.empty())
        return false;
    Targets = target;
    // A press that cannot act still counts as taken: the AI spends the action on it.
    if (!BeginSpecial())
        return true;
    if (const Ref<Body>& first = target.front())
        targetPos = first->GetNode()->Position();

    std::vector<UpdateEventAction> acts;
    addOtherEvents(acts);
    // Both factors multiply: a scale of 1.5 with a holder multiplier of 2 plays at 3.
    const float speed = playAnimTimeScale * self->AnimSpeedMultiplier;
    Log::Info(Format("[DefaultAnimSkill] 播放动画 {0}, 速度倍率: {1}, 最终速度: {2}", animName,
                     self->AnimSpeedMultiplier, speed));
    float length = 0;
    const std::shared_ptr<engine::TrackEntry> entry =
        PlayCastAnim(animName, playAnimLoop, speed, CreateEventData(std::move(acts)), length);
    OnCallSelfSkillRelease(animName, length, entry, targetPos);
    self->CallSkillRelease(this, animName, length, entry ? entry->TrackTime() : 0);

    // The former entry must lose its listener before the pointer to it is replaced, since
    // DropTrackEntry can only reach the current one.
    DropTrackEntry();
    currentTrackEntry = entry;
    if (entry)
        entry->onEvent.Add(this, &DefaultAnimSkill::OnAttackEvent);
    skillHoldTime = length;
    return true;
}

void DefaultAnimSkill::OnSkillUp()
{
    EndSpecial();
}

std::shared_ptr<AnimEventData> DefaultAnimSkill::CreateEventData(std::vector<UpdateEventAction> acts)
{
    auto data = std::make_shared<AnimEventData>();
    data->complete = {this, &DefaultAnimSkill::OnAnimComplete};
    data->rateUpdateActions = std::move(acts);
    return data;
}

// The loop count is ignored, so the first completion reported ends the cast, even for a looping
// animation. EndSpecial does nothing if another skill has since taken the state.
void DefaultAnimSkill::OnAnimComplete(int)
{
    DropTrackEntry();
    EndSpecial();
}

void DefaultAnimSkill::DropTrackEntry()
{
    if (currentTrackEntry)
        currentTrackEntry->onEvent.Remove(this, &DefaultAnimSkill::OnAttackEvent);
    currentTrackEntry = nullptr;
}

float DefaultAnimSkill::GetDamage() const
{
    return HolderAttack();
}

void DefaultAnimSkill::OnAttackEvent(const engine::TrackEntry& trackEntry, const engine::AnimationEvent& e)
{
    // Events from an earlier cast's entry, other event names and a dead holder are all ignored.
    // The check on `self` also covers MakeReleaseData, which uses it unchecked.
    if (&trackEntry != currentTrackEntry.get() || e.name != "act" || !self || !self->IsActiveLife())
        return;
    try {
        // Damage is read at each event, so a change to the holder's attack during the cast counts
        // from the next strike.
        CreateSkillRelease(GetDamage(), targetPos);
    } catch (const std::exception& error) {
        // Logged here to add the skill's node name, then passed on to the caller.
        Log::Error(GetNode()->Name() + "  : " + error.what());
        throw;
    }
}

Vector3 DefaultAnimSkill::GetSkillReleaseScale() const
{
    return Vector3(static_cast<float>(self ? self->GetBodyScale : 1));
}

Vector3 DefaultAnimSkill::GetWorldPosition() const
{
    return self ? self->GetNode()->Position() : Vector3(0);
}

void DefaultAnimSkill::CreateSkillRelease(float damage, Vector3)
{
    if (!MissedTarget(hitEffect, true))
        ReleaseTarget(MakeReleaseData(damage, hitEffect));
}

bool DefaultAnimSkill::MissedTarget(GraphicEffectName effect, bool showEffect) const
{
    // Only the first target counts: if it is dead, the strike misses even when others in the list
    // live.
    if (!Targets.empty() && Targets.front() && Targets.front()->IsActiveLife())
        return false;
    Log::Info("攻击落空");
    if (showEffect)
        ShowEffect(effect, targetPos, hitEffectScale);
    return true;
}

CustomSkillReleaseData DefaultAnimSkill::MakeReleaseData(float damage, GraphicEffectName effect)
{
    CustomSkillReleaseData data;
    data.camp = self->Camp();
    data.fromBody = self;
    data.fromCharacter = self->character();
    data.fromSkill = this;
    data.damage = damage;
    data.skillReleasePrefabName = skillReleasePrefabName;
    data.lifeTime = lifeTime;
    data.scale = GetSkillReleaseScale();
    data.worldPosition = GetWorldPosition();
    // The largest finite interval, so one release strikes a given body once.
    data.triggerInterval = std::numeric_limits<float>::max();
    // Effect and damage are fixed when the record is built; scale and effect position are read
    // from the skill at the hit.
    data.effectFuncOnAttackEnemy = {this, [this, effect, damage](Ref<Body> hit, Ref<SkillRelease> release) {
                                        DefaultEffectFuncOnAttackEnemyFunc(release, hit, effect, hitEffectScale,
                                                                           hitEffectReleasePosition);
                                        if (hit && hit->IsActiveLife())
                                            OnStrikeBody(hit, damage);
                                    }};
    return data;
}

// Call MissedTarget first, as CreateSkillRelease does: the first target is used here without a
// check.
Ref<SkillRelease> DefaultAnimSkill::ReleaseTarget(const CustomSkillReleaseData& data)
{
    const Ref<SkillReleasePool> pool = SkillReleasePool::singleton();
    if (!pool)
        return nullptr;
    const Ref<SkillRelease> release = pool->ReleaseTargetSkillRelease(
        data, Targets.front()->GetNode(), hitEffectReleasePosition == HitEffect释放位置::对方中心);
    RunCreationCallbacks(release);
    return release;
}

Ref<SkillRelease> DefaultAnimSkill::ReleaseArrow(CustomSkillReleaseData data, float flightDuration, float arcHeight)
{
    const Ref<SkillReleasePool> pool = SkillReleasePool::singleton();
    if (!pool)
        return nullptr;
    // Drops the whole callback from MakeReleaseData, OnStrikeBody included; the arrow has its own
    // effect for the landing.
    data.effectFuncOnAttackEnemy = nullptr;
    data.worldPosition = self->gravityCenterPosition();
    // Outlasts the flight so that the life does not end first: a flight of 0.4 gets 0.9.
    data.lifeTime = flightDuration + 0.5f;
    const Ref<SkillRelease> release = pool->ReleaseArrowSkillRelease(
        data, Targets.front()->GetNode(), hitEffectReleasePosition == HitEffect释放位置::对方中心, flightDuration,
        arcHeight);
    if (release)
        RunCreationCallbacks(release);
    return release;
}

void DefaultAnimSkill::RunCreationCallbacks(Ref<SkillRelease> release)
{
    OnCreateOneSkillRelease(release);
    if (OnCreateOneSkillReleaseOnce) {
        // Copied and cleared before the call, so a callback that registers a new one-time action
        // does not have it wiped.
        const ReleaseAction once = OnCreateOneSkillReleaseOnce;
        OnCreateOneSkillReleaseOnce = nullptr;
        once(release);
    }
}

void DefaultAnimSkill::DefaultEffectFuncOnAttackEnemyFunc(Ref<SkillRelease> release, Ref<Body> targetBody,
                                                          GraphicEffectName hitEffect, float hitEffectScale,
                                                          HitEffect释放位置 position)
{
    if (!release)
        return;
    // The fallback as well as the `Release位置` case: a missing attacker or body leaves the effect
    // at the release.
    Vector3 at = release->GetNode()->Position();
    switch (position) {
    case HitEffect释放位置::Release位置: break;
    case HitEffect释放位置::自身中心:
    case HitEffect释放位置::自身脚下:
        if (const Ref<Body> attacker = release->fromBody)
            at = position == HitEffect释放位置::自身中心 ? attacker->gravityCenterPosition() : attacker->footPosition();
        break;
    case HitEffect释放位置::对方中心:
    case HitEffect释放位置::对方脚下:
        if (targetBody)
            at = position == HitEffect释放位置::对方脚下 ? targetBody->footPosition()
                                                         : targetBody->gravityCenterPosition();
        break;
    }
    ShowEffect(hitEffect, at, hitEffectScale);
}

void DefaultAnimSkill::PlayEffectAtSelf(Ref<Body> body, GraphicEffectName effectName, float scale, bool atFoot)
{
    if (body)
        ShowEffect(effectName, atFoot ? body->footPosition() : body->gravityCenterPosition(), scale);
}

} // namespace ringpath::game
