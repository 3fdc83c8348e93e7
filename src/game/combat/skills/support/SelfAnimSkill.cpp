#include "game/combat/skills/support/SelfAnimSkill.h"

#include "engine/animation/TrackEntry.h"
#include "game/combat/Body.h"
#include "game/combat/animation/AnimEventData.h"

namespace ringpath::game {

RINGPATH_REGISTER(SelfAnimSkill)

namespace {

// The AI releases on the first frame at which the hold time has passed on the same clock; this only absorbs rounding.
constexpr float HoldTolerance = 1e-4f;

} // namespace

bool SelfAnimSkill::OnSkillDown(const BodyList&, float& skillHoldTime)
{
    skillHoldTime = 0;
    if (!BeginSpecial())
        return false;
    auto events = std::make_shared<AnimEventData>();
    events->complete = {this, &SelfAnimSkill::OnAnimComplete};
    float length = 0;
    const std::shared_ptr<engine::TrackEntry> entry = PlayCastAnim(animName, false, 1, std::move(events), length);
    self->CallSkillRelease(this, animName, length, entry ? entry->TrackTime() : 0);
    holdTime = framework::Countdown(length);
    holdTime.Flush();
    skillHoldTime = length;
    return true;
}

void SelfAnimSkill::OnSkillUp()
{
    // A release after the full hold is the animation's end arriving first: the cast is complete.
    if (holdTime.time() + HoldTolerance >= holdTime.interval())
        Complete();
    EndSpecial();
}

bool SelfAnimSkill::TryFindTarget(const BodyList&, BodyList& retTargets)
{
    retTargets = {self};
    return true;
}

void SelfAnimSkill::OnAnimComplete(int)
{
    Complete();
}

void SelfAnimSkill::Complete()
{
    if (!HoldsSpecial())
        return;
    OnCastComplete();
    EndSpecial();
}

} // namespace ringpath::game
