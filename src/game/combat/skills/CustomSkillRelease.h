#pragma once

#include "engine/core/Event.h"
#include "engine/physics/TriggerHandler.h"
#include "game/combat/skills/CustomSkillReleaseData.h"
#include "game/combat/skills/SkillRelease.h"

namespace ringpath::game {

/// A release set up from a parameter block, which strikes the enemies that its trigger volume meets, each as often as
/// its repeat interval allows.
class CustomSkillRelease : public SkillRelease, public engine::TriggerHandler {
public:
    void Down() override;

    bool GetCanMove() const { return canMove; }
    void SetCanMove(bool vlaue) { canMove = vlaue; }
    /// The set-up; the block is copied, and its effect and sound callbacks are read from the copy at each hit.
    virtual void Init(const CustomSkillReleaseData& data);
    /// Offers the collider's node.
    virtual bool TriggerEnter(Ref<Collider> sender);
    /// True when an enemy was struck or touched.
    virtual bool TriggerEnterTransform(Ref<Node> sender);

    /// Turns a callback on a body into one on a hit thing, which passes bodies on and nothing else.
    static Callback<void(Ref<Body>)> ConvertActionRoleToHealth(Callback<void(Ref<Body>)> actionBody)
    {
        return actionBody;
    }
    /// The share of its life that has passed.
    float timeRatio() const;

    float startTime = 0;
    CustomSkillReleaseData customSkillReleaseData;
    bool canMove = true;
    /// Raised just before an enemy is struck.
    Event<Ref<Body>> uGetAttack;

protected:
    void OnTriggerEnter(Ref<Collider> other) override { TriggerEnter(other); }
    void OnTriggerStay(Ref<Collider> other) override { TriggerEnter(other); }

    RINGPATH_FIELDS(CustomSkillRelease, SkillRelease, canMove)
};

} // namespace ringpath::game
