#pragma once

#include "framework/timing/Countdown.h"
#include "game/combat/skills/Skill.h"

#include <string>

namespace ringpath::game {

/// A skill that plays an animation on its holder and strengthens it once the animation is done; it strikes nothing.
/// The completion runs exactly once, at the animation's end or at a release that comes after the full hold time,
/// whichever is first, and only while the cast still holds the living holder in `Special`; a cast cut short gives
/// nothing.
class SelfAnimSkill : public Skill {
public:
    bool OnSkillDown(const BodyList& target, float& skillHoldTime) override;
    void OnSkillUp() override;
    void OnSkillHold(const BodyList&) override {}
    void CreateSkillRelease(float, Vector3) override {}
    /// Always the holder alone.
    bool TryFindTarget(const BodyList& targets, BodyList& retTargets) override;

    std::string animName = "attack";

protected:
    /// The effect of a completed cast.
    virtual void OnCastComplete() = 0;

private:
    void OnAnimComplete(int loopCount);
    void Complete();

    framework::Countdown holdTime{0};

    RINGPATH_FIELDS(SelfAnimSkill, Skill, animName)
};

} // namespace ringpath::game
