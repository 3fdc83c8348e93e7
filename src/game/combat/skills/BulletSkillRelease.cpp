/*
 * Moves a release by its velocity every frame and sends it down once its pierce is used up, with a
 * stop flag that blocks further hits until Down has finished.
 */
#include "game/combat/skills/BulletSkillRelease.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

#include <cmath>
#include <numbers>

namespace ringpath::game {

RINGPATH_REGISTER(BulletSkillRelease)

void BulletSkillRelease::Down()
{
    CustomSkillRelease::Down();
    hasTriggerSomething = false;
}

bool BulletSkillRelease::TriggerEnter(Ref<Collider> sender)
{
    if (hasTriggerSomething || !CustomSkillRelease::TriggerEnter(sender))
        return false;
    // Only hits that the base accepts cost pierce, so friends do not: with 3, the third enemy
    // stops the bullet, and with 1 the first.
    if (--bulletPierce < 1)
        TriggerSomething(sender, true);
    return true;
}

void BulletSkillRelease::TriggerSomething(Ref<Collider>, bool)
{
    hasTriggerSomething = true;
    Down();
}

void BulletSkillRelease::InitMovement(Vector3 newVelocity, float newSpeed, int pierce, bool move)
{
    SetCanMove(move);
    velocity = newVelocity;
    speed = newSpeed;
    bulletPierce = pierce;
    OnUpdate();
}

void BulletSkillRelease::OnUpdate()
{
    StepLife();
    if (hasTriggerSomething || !GetCanMove() || !isLeap())
        return;
    const Ref<Node> node = GetNode();
    // `velocity` is not normalised, so its length multiplies `speed`.
    node->SetPosition(node->Position() + velocity * (speed * Time::Delta()));
    if (lookForVelocity)
        node->SetEuler(Vector3(0, 0, std::atan2(velocity.y, velocity.x) * (180 / std::numbers::pi_v<float>)));
}

} // namespace ringpath::game
