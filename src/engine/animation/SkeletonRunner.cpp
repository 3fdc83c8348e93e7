/*
 * Hooks into the animation phase when constructed and from then on steps the listed skeletons each
 * time it runs, with scaled or unscaled time as each one asks.
 */
#include "engine/animation/SkeletonRunner.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace ringpath::engine {

SkeletonRunner::SkeletonRunner()
{
    FrameLoop::On(Phase::Animation).Add(this, &SkeletonRunner::Advance);
}

void SkeletonRunner::Add(SkeletonAnimation& skeleton)
{
    skeletons.emplace_back(&skeleton);
}

void SkeletonRunner::Remove(SkeletonAnimation& skeleton)
{
    // Also drops references whose skeleton no longer exists.
    std::erase_if(skeletons, [&](const Ref<SkeletonAnimation>& each) { return !each || each.Get() == &skeleton; });
}

void SkeletonRunner::Advance()
{
    // A copy: an event's listener may switch skeletons on or off.
    const std::vector<Ref<SkeletonAnimation>> now = skeletons;
    // Tested at its turn, since an earlier skeleton's listener may have ended or disabled this
    // one. A skeleton added meanwhile waits for the next run.
    for (const Ref<SkeletonAnimation>& skeleton : now)
        if (skeleton && skeleton->IsActive())
            Guarded(skeleton.Get(),
                    [&] { skeleton->Advance(skeleton->unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
}

} // namespace ringpath::engine
