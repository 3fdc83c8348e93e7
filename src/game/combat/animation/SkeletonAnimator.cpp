#include "game/combat/animation/SkeletonAnimator.h"

#include "engine/animation/TrackEntry.h"
#include "game/combat/animation/AnimEventData.h"

namespace ringpath::game {

RINGPATH_REGISTER(SkeletonAnimator)

std::shared_ptr<engine::TrackEntry> SkeletonAnimator::PlayAnim(const std::string&, bool, float& animLifeTime, float,
                                                               float, std::shared_ptr<AnimEventData>, int, bool)
{
    animLifeTime = 0;
    return nullptr;
}
void SkeletonAnimator::SetAnimSpeed(float) {}
float SkeletonAnimator::GetAnimSpeed() const
{
    return 1;
}
void SkeletonAnimator::AddAnimEvent(const std::string&, std::shared_ptr<AnimEventData>) {}
void SkeletonAnimator::ClearAnimEvent(const std::string&) {}
void SkeletonAnimator::ClearEvents() {}
void SkeletonAnimator::ClearTracks() {}
void SkeletonAnimator::OnCreate() {}
void SkeletonAnimator::OnLateUpdate() {}
float SkeletonAnimator::DisposeFastAnimRePlay(float, float, float)
{
    return 1;
}

} // namespace ringpath::game
