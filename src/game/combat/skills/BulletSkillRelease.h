#pragma once

#include "game/combat/skills/CustomSkillRelease.h"

namespace ringpath::game {

/// A release that flies in a straight line and stops at the body that uses up its pierce.
class BulletSkillRelease : public CustomSkillRelease {
public:
    void Down() override;
    bool TriggerEnter(Ref<Collider> sender) override;
    /// Stops the bullet and sends it down.
    virtual void TriggerSomething(Ref<Collider> sender, bool isBody);
    /// Switches moving on and runs one frame step.
    void InitMovement(Vector3 velocity, float speed, int bulletPierce, bool canMove);

    Vector3 velocity{0};
    float speed = 0;
    bool hasTriggerSomething = false;
    /// How many bodies it may pass.
    int bulletPierce = 1;
    /// Turns along its velocity.
    bool lookForVelocity = false;

protected:
    void OnUpdate() override;

    RINGPATH_FIELDS(BulletSkillRelease, CustomSkillRelease, lookForVelocity)
};

} // namespace ringpath::game
