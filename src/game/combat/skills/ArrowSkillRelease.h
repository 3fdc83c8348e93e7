#pragma once

#include "game/combat/skills/TargetSkillRelease.h"
#include "game/presentation/effects/GraphicEffectManager.h"

namespace ringpath::game {

/// A target release that flies on an arc to its target, following it as it moves, and strikes on landing. Arrows
/// and fireballs are two templates of it.
class ArrowSkillRelease : public TargetSkillRelease {
public:
    void Down() override;
    /// Launches at the target, with no landing callback.
    void AttackBody(Ref<Node> target, bool 瞄准敌人中心) override;
    void LaunchToTarget(Ref<Node> target, bool 瞄准敌人中心, Action onHit);
    /// The point of the arc at a share of the flight, `arcHeight` above the straight line half-way.
    Vector3 ArcPoint(float t) const;
    bool isFlying() const { return _isFlying; }

    /// Seconds of game time.
    float flightDuration = 0.4f;
    /// 0 flies straight.
    float arcHeight = 1.5f;
    /// The picture turns along its path.
    bool lookAtDirection = true;
    /// Degrees at which the unturned picture points: right is 0, up is -90.
    float spriteAngleOffset = -90;
    GraphicEffectName hitEffect = GraphicEffectName::hitDefault;
    bool playHitEffect = true;
    float hitEffectScale = 1;

protected:
    void OnUpdate() override;

private:
    Vector3 TargetPosition() const;
    void Land();

    bool _isFlying = false;
    Vector3 _startPos{0}, _targetPos{0};
    Ref<Node> _targetTransform;
    float _flightTimer = 0;
    bool _瞄准敌人中心 = false;
    Action _onHitCallback;

    RINGPATH_FIELDS(ArrowSkillRelease, TargetSkillRelease, flightDuration, arcHeight, lookAtDirection,
                    spriteAngleOffset, hitEffect, playHitEffect, hitEffectScale)
};

} // namespace ringpath::game
