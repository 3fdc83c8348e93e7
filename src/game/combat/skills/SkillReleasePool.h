#pragma once

#include "engine/async/Task.h"
#include "engine/core/Vector.h"
#include "framework/component/QorBehaviour.h"
#include "game/combat/skills/CustomSkillReleaseData.h"
#include "game/presentation/effects/GraphicEffectManager.h"

#include <vector>

namespace ringpath::game {

class ArrowSkillRelease;
class BulletSkillRelease;
class CustomSkillRelease;
class TargetSkillRelease;

/// The trigger volume of a custom release.
struct BoxTriggerData {
    Vector3 offset{0};
    Vector3 size{1};
};

/// Owns every skill release: one ring of reused copies per template, from which it hands releases out and sets them
/// up for the caller. It is the only way in which combat deals a hit. The templates are loaded once for the process;
/// the pool, its root and the copies belong to the scene.
class SkillReleasePool : public framework::QorBehaviour {
public:
    /// None while no pool is in the scene.
    static Ref<SkillReleasePool> singleton();
    /// Reads the library's templates by name; the launcher awaits it.
    static Task LoadPrefabs();
    /// None for a name that the library lacked.
    static Ref<Node> GetPrefabs(SkillReleasePrefabName name);

    /// The next release of that template, in use for that many seconds of game time, under the root or `parent`.
    Ref<SkillRelease> Leap(SkillReleasePrefabName releaseName, float lifeTime, Ref<Node> parent = nullptr);

    /// Strikes the target at once, or launches at it for a template that flies.
    Ref<TargetSkillRelease> ReleaseTargetSkillRelease(const CustomSkillReleaseData& data, Ref<Node> target,
                                                      bool 瞄准敌人中心);
    /// None when the template does not fly.
    Ref<ArrowSkillRelease> ReleaseArrowSkillRelease(const CustomSkillReleaseData& data, Ref<Node> target,
                                                    bool 瞄准敌人中心, float flightDuration, float arcHeight);
    /// A hit of that damage on the body within the call, in the name of `damageFrom`; it shows no effect of its own.
    void SimpleTargetAttack(Ref<Body> damageFrom, Ref<Skill> fromSkill, Ref<Body> targetBody, float damage, int depth,
                            GraphicEffectName hitEffect, float armorPenetration);
    Ref<CustomSkillRelease> ReleaseCustomSkillRelease(const CustomSkillReleaseData& data,
                                                      const BoxTriggerData& boxTriggerData);
    Ref<CustomSkillRelease> ReleaseCustomSkillRelease(const CustomSkillReleaseData& data);
    Ref<CustomSkillRelease>
    SimpleCustomSkillRelease(float damage, Vector3 worldPosition, int camp, float lifeTime, Ref<Body> fromBody,
                             Ref<Skill> fromSkill, Vector3 releaseScale,
                             Callback<void(Ref<Body>, Ref<SkillRelease>)> effectFuncOnAttackEnemy,
                             float triggerInterval, int depth);
    Ref<BulletSkillRelease> ReleaseBulletSkillRelease(const CustomSkillReleaseData& data, Vector3 velocity, float speed,
                                                      int bulletPierce, bool canMove);

    /// Sends every release still in use down, without striking: a battle's end leaves none in flight.
    void DownAll();
    /// Made on first use, in the pool's scene.
    Ref<Node> skillReleasePoolRoot();

    bool hasInit = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<Node> _skillReleasePool;
    std::vector<std::vector<Ref<SkillRelease>>> pool;
    std::vector<int> indexArray;

    RINGPATH_FIELDS(SkillReleasePool, framework::QorBehaviour)
};

} // namespace ringpath::game
