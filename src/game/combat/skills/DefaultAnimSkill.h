#pragma once

#include "engine/core/Callback.h"
#include "game/combat/animation/AnimEventData.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillReleasePrefabName.h"
#include "game/presentation/effects/GraphicEffectManager.h"

#include <memory>
#include <string>

namespace ringpath::engine {
class TrackEntry;
struct AnimationEvent;
} // namespace ringpath::engine

namespace ringpath::game {

class SkillRelease;
struct CustomSkillReleaseData;

/// Where a hit effect shows.
enum class HitEffect释放位置 { 对方中心 = 0, 对方脚下 = 1, Release位置 = 2, 自身中心 = 3, 自身脚下 = 4 };
RINGPATH_ENUM(HitEffect释放位置, 对方中心, 对方脚下, Release位置, 自身中心, 自身脚下)

/// An animated attack: the press puts the holder in `Special` and plays its animation, and each "act" event of that
/// animation strikes the first target with a release from the pool. Its subclasses change the damage and the hit.
class DefaultAnimSkill : public Skill {
public:
    using ReleaseAction = Callback<void(Ref<SkillRelease>)>;

    bool OnSkillDown(const BodyList& target, float& skillHoldTime) override;
    void OnSkillUp() override;
    void OnSkillHold(const BodyList&) override {}
    void CreateSkillRelease(float damage, Vector3 worldPos) override;

    virtual std::shared_ptr<AnimEventData> CreateEventData(std::vector<UpdateEventAction> acts);
    /// One hit's damage; the holder's attack by default.
    virtual float GetDamage() const;
    virtual void OnAttackEvent(const engine::TrackEntry& trackEntry, const engine::AnimationEvent& e);
    /// The holder's body scale on every axis.
    virtual Vector3 GetSkillReleaseScale() const;
    /// The holder's position.
    virtual Vector3 GetWorldPosition() const;

    /// Shows a release's hit effect where `position` says, on the body hit or on the attacker.
    static void DefaultEffectFuncOnAttackEnemyFunc(Ref<SkillRelease> release, Ref<Body> targetBody,
                                                   GraphicEffectName hitEffect, float hitEffectScale,
                                                   HitEffect释放位置 position);
    /// Nothing without the body or an effect manager.
    static void PlayEffectAtSelf(Ref<Body> body, GraphicEffectName effectName, float scale, bool atFoot);

    std::string animName = "act";
    bool playAnimLoop = false;
    float playAnimTimeScale = 1;
    SkillReleasePrefabName skillReleasePrefabName = SkillReleasePrefabName::targetSkillRelease;
    /// Seconds of game time.
    float lifeTime = 0.1f;
    HitEffect释放位置 hitEffectReleasePosition = HitEffect释放位置::对方中心;
    GraphicEffectName hitEffect = GraphicEffectName::hitDefault;
    float hitEffectScale = 1;
    /// The first is the one struck.
    BodyList Targets;

    Callback<void(const std::string&, float, std::shared_ptr<engine::TrackEntry>, Vector3)> OnCallSelfSkillRelease;
    Callback<void(std::vector<UpdateEventAction>&)> addOtherEvents;
    ReleaseAction OnCreateOneSkillRelease;
    /// Cleared after its one call.
    ReleaseAction OnCreateOneSkillReleaseOnce;
    /// Where the first target stood when the cast began.
    Vector3 targetPos{0};
    std::shared_ptr<engine::TrackEntry> currentTrackEntry;

protected:
    /// The default record of a hit on the first target: camp, attacker, damage, template, life, scale and the hit
    /// effect; subclasses adjust it before `ReleaseTarget`.
    CustomSkillReleaseData MakeReleaseData(float damage, GraphicEffectName effect);
    /// The hit action's own step, after the hit effect, for a body that the hit left alive.
    virtual void OnStrikeBody(Ref<Body>, float) {}
    /// The miss of a strike without a living first target: logged, with `effect` shown at the cast's target position.
    bool MissedTarget(GraphicEffectName effect, bool showEffect) const;
    /// Strikes the first target at once and runs the creation callbacks.
    Ref<SkillRelease> ReleaseTarget(const CustomSkillReleaseData& data);
    /// Launches an arrow on an arc at the first target from the holder's centre.
    Ref<SkillRelease> ReleaseArrow(CustomSkillReleaseData data, float flightDuration, float arcHeight);
    void RunCreationCallbacks(Ref<SkillRelease> release);
    /// The end of the cast when its animation completes.
    void OnAnimComplete(int loopCount);
    /// Detaches the strike from the current entry and forgets it.
    void DropTrackEntry();

private:
    RINGPATH_FIELDS(DefaultAnimSkill, Skill, animName, playAnimLoop, playAnimTimeScale, skillReleasePrefabName,
                    lifeTime, hitEffectReleasePosition, hitEffect, hitEffectScale)
};

} // namespace ringpath::game
