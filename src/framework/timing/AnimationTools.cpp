/*
 * Runs timed entries from three lists: game time, unscaled time and late update. The Add functions
 * build an entry, stamp it with its list's clock and append it; the frame callbacks then hand each
 * list to Pass with that same clock. Pass reports progress while an entry is active and removes it
 * when its time is up. The run helpers are entries of zero length whose work sits in the end
 * callback.
 */
#include "framework/timing/AnimationTools.h"

#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace ringpath::framework {
namespace {

struct Instance {
    Ref<AnimationTools> tools;
};

AnimationTools::Entry Make(float delay, float timeLength, Callback<void(float)> action, Action endCallback,
                           Action firstCall)
{
    auto anim = std::make_shared<UpdateAnimation>();
    anim->delay = delay;
    anim->timeLength = timeLength;
    anim->action = std::move(action);
    anim->endCallback = std::move(endCallback);
    anim->firstCall = std::move(firstCall);
    return anim;
}

void CallFirstOnce(UpdateAnimation& anim)
{
    // The member is emptied before the call, so the action cannot run a second time, even if it
    // throws.
    if (anim.firstCall)
        std::exchange(anim.firstCall, nullptr)();
}

} // namespace

RINGPATH_REGISTER(AnimationTools)

Ref<AnimationTools> AnimationTools::singleton()
{
    Ref<AnimationTools>& tools = Store::Get<Instance>().tools;
    if (!tools)
        tools = Node::Create("Animation Tools")->Add<AnimationTools>();
    return tools;
}

AnimationTools::Entry AnimationTools::AddUA(float delay, float timeLength, Callback<void(float)> action,
                                            Action endCallback, Action firstCall)
{
    return Added(&AnimationTools::AddUpdateAnimation,
                 Make(delay, timeLength, std::move(action), std::move(endCallback), std::move(firstCall)));
}

AnimationTools::Entry AnimationTools::AddLateUA(float delay, float timeLength, Callback<void(float)> action,
                                                Action endCallback, Action firstCall)
{
    return Added(&AnimationTools::AddLateUpdateAnimation,
                 Make(delay, timeLength, std::move(action), std::move(endCallback), std::move(firstCall)));
}

AnimationTools::Entry AnimationTools::AddUnscaledUA(float delay, float timeLength, Callback<void(float)> action,
                                                    Action endCallback, Action firstCall)
{
    return Added(&AnimationTools::AddFixedUpdateAnimation,
                 Make(delay, timeLength, std::move(action), std::move(endCallback), std::move(firstCall)));
}

// The member pointer picks the list and clock. The entry is shared, so the caller gets the same
// object that the list holds.
AnimationTools::Entry AnimationTools::Added(void (AnimationTools::*add)(Entry), Entry anim)
{
    (this->*add)(anim);
    return anim;
}

void AnimationTools::AddUpdateAnimation(Entry anim)
{
    Append(animDArray, std::move(anim), Time::Now());
}

void AnimationTools::AddLateUpdateAnimation(Entry anim)
{
    Append(lateAnimDArray, std::move(anim), Time::Now());
}

// Despite the name, this list follows the unscaled clock and is passed in OnUpdate, not in a fixed
// step.
void AnimationTools::AddFixedUpdateAnimation(Entry anim)
{
    Append(fixedAnimDArray, std::move(anim), Time::UnscaledNow());
}

bool AnimationTools::ContainsLateUA(const Entry& ua) const
{
    return std::ranges::find(lateAnimDArray, ua) != lateAnimDArray.end();
}

void AnimationTools::NextFrameRun(Action action)
{
    AddUA(0, 0, nullptr, std::move(action), nullptr);
}

void AnimationTools::DelayRun(float delay, Action action)
{
    AddUA(delay, 0, nullptr, std::move(action), nullptr);
}

void AnimationTools::UnscaledDelayRun(float delay, Action action)
{
    AddUnscaledUA(delay, 0, nullptr, std::move(action), nullptr);
}

void AnimationTools::Append(List& list, Entry anim, float now)
{
    if (!anim)
        return;
    // Any earlier start time is overwritten, so delay and length count from this moment.
    anim->startTime = now;
    list.push_back(anim);
    // This first progress call comes before firstCall, which waits for a pass.
    if (anim->action && anim->delay <= 0)
        anim->action(0);
}

void AnimationTools::Pass(List& list, float now)
{
    // An index is used because actions may append to this list and move its storage, which would
    // invalidate iterators. The local copy of the pointer keeps the entry alive after it is
    // erased. The index advances only for entries that stay, as an erase brings the next one into
    // the same place.
    for (std::size_t index = 0; index < list.size();) {
        const Entry anim = list[index];
        if (!anim) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        } else if (now > anim->endTime()) {
            // Removed before its actions run, so that one that fails does not end again.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
            CallFirstOnce(*anim);
            anim->action(1);
            anim->endCallback();
        } else {
            if (now > anim->activeTime()) {
                CallFirstOnce(*anim);
                // The length is above 0 here, since an entry with none has already taken the
                // ending branch. Started at 10 with delay 2 and length 4, an entry at time 13 gets
                // (13 - 12) / 4 = 0.25.
                if (anim->action)
                    anim->action(std::clamp((now - anim->activeTime()) / anim->timeLength, 0.0f, 1.0f));
            }
            ++index;
        }
    }
}

void AnimationTools::OnUpdate()
{
    Pass(animDArray, Time::Now());
    Pass(fixedAnimDArray, Time::UnscaledNow());
}

void AnimationTools::OnLateUpdate()
{
    Pass(lateAnimDArray, Time::Now());
}

} // namespace ringpath::framework
