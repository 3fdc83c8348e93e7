/*
 * Moves a release along a parabola from where it stood at launch to a target, then strikes.
 * LaunchToTarget fixes the start and resets the timer, OnUpdate advances the flight and re-aims
 * while there is a target, and Land strikes and sends the release down. Down clears the target and
 * the callback, so a reused release starts with neither.
 */
#include "game/combat/skills/ArrowSkillRelease.h"

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/combat/Body.h"
#include "game/presentation/effects/GraphicEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ringpath::game {

RINGPATH_REGISTER(ArrowSkillRelease)

void ArrowSkillRelease::Down()
{
    _isFlying = false;
    _targetTransform = nullptr;
    _onHitCallback = nullptr;
    TargetSkillRelease::Down();
}

void ArrowSkillRelease::AttackBody(Ref<Node> target, bool 瞄准敌人中心)
{
    LaunchToTarget(target, 瞄准敌人中心, nullptr);
}

void ArrowSkillRelease::LaunchToTarget(Ref<Node> target, bool 瞄准敌人中心, Action onHit)
{
    _targetTransform = target;
    _瞄准敌人中心 = 瞄准敌人中心;
    _onHitCallback = std::move(onHit);
    _startPos = GetNode()->Position();
    _targetPos = TargetPosition();
    _flightTimer = 0;
    _isFlying = true;
    SetCanMove(false);
}

Vector3 ArrowSkillRelease::TargetPosition() const
{
    if (!_targetTransform)
        return _startPos;
    if (_瞄准敌人中心)
        if (const Ref<Body> body = _targetTransform->Get<Body>())
            return body->gravityCenterPosition();
    return _targetTransform->Position();
}

Vector3 ArrowSkillRelease::ArcPoint(float t) const
{
    // The last term is zero at both ends and peaks half-way: with `arcHeight` 1.5 and t 0.5 it is
    // 4 * 1.5 * 0.5 * 0.5 = 1.5.
    return _startPos + (_targetPos - _startPos) * t + Vector3(0, 1, 0) * (4 * arcHeight * t * (1 - t));
}

void ArrowSkillRelease::OnUpdate()
{
    StepLife();
    if (!_isFlying)
        return;
    _flightTimer += Time::Delta();
    // A duration of zero or less gives 1, so the release lands on its first update.
    const float t = flightDuration > 0 ? std::clamp(_flightTimer / flightDuration, 0.0f, 1.0f) : 1;
    if (_targetTransform)
        _targetPos = TargetPosition();
    const Vector3 point = ArcPoint(t);
    const Ref<Node> node = GetNode();
    if (t < 1 && lookAtDirection) {
        const Vector3 ahead = ArcPoint(std::min(t + 0.01f, 1.0f));
        const Vector3 step = ahead - point;
        // A step of 0.01 or shorter gives no reliable direction, so the picture keeps its last
        // angle.
        if (step.x * step.x + step.y * step.y + step.z * step.z > 0.0001f) {
            const float degrees = std::atan2(step.y, step.x) * (180 / std::numbers::pi_v<float>);
            node->SetEuler(Vector3(0, 0, degrees + spriteAngleOffset));
        }
    }
    node->SetPosition(point);
    if (t >= 1)
        Land();
}

void ArrowSkillRelease::Land()
{
    _isFlying = false;
    if (playHitEffect)
        if (const Ref<GraphicEffectManager> effects = GraphicEffectManager::singleton())
            effects->Leap(GraphicEffectLeapData{
                .name = hitEffect, .position = _targetPos, .localScale = Vector3(1) * hitEffectScale});
    if (_targetTransform)
        TargetSkillRelease::AttackBody(_targetTransform, _瞄准敌人中心);
    const Action onHit = std::exchange(_onHitCallback, nullptr);
    onHit();
    // The strike or the callback may already have sent it down; the check avoids a second Down.
    if (isLeap())
        Down();
}

} // namespace ringpath::game
