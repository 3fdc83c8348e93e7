#include "game/combat/animation/BodyAnimator.h"

#include "engine/animation/TrackEntry.h"
#include "game/combat/animation/AnimEventData.h"
#include "game/combat/animation/SkeletonAnimator.h"

namespace ringpath::game {

RINGPATH_REGISTER(BodyAnimator)

const std::string& BodyAnimator::RunAnimStr() const
{
    static const std::string run = "run";
    return run;
}
const std::string& BodyAnimator::IdleAnimStr() const
{
    static const std::string idle = "idle";
    return idle;
}
Ref<Body> BodyAnimator::body() const
{
    return _body;
}
void BodyAnimator::OnMoveDown(Vector3) {}
void BodyAnimator::OnMoveUp() {}
void BodyAnimator::OnStateChange(HeroState, HeroState) {}
void BodyAnimator::SetFlipX(bool) {}
void BodyAnimator::OnGetAttack(const std::shared_ptr<AttackDamageMessage>&, Ref<Body>) {}
void BodyAnimator::ChangeColor(Color, bool, float, bool) {}
std::shared_ptr<engine::TrackEntry> BodyAnimator::PlayAnim(const std::string&, bool, float& animLifeTime, float, bool,
                                                           float, std::shared_ptr<AnimEventData>, int, bool)
{
    animLifeTime = 0;
    return nullptr;
}
void BodyAnimator::ClearTracks() {}
void BodyAnimator::OnCreate() {}
void BodyAnimator::OnDestroy() {}
void BodyAnimator::PlayLoop(const std::string&) {}
void BodyAnimator::WriteTint(Color, Color) {}
Routine BodyAnimator::ResetTint(float)
{
    co_return;
}

} // namespace ringpath::game
