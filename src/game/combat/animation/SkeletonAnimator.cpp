/*
 * Plays animations on the skeleton and feeds the playing track to the callbacks bound to it.
 * Standing events live in `animFrames` by animation name and are armed again after each completed
 * loop. A temporary set comes with one `PlayAnim` call, waits in `delayTempEvents`, moves to
 * `tempEvents` at the next `OnLateUpdate` and is dropped once a loop completes. Only track 0
 * drives the callbacks.
 */
#include "game/combat/animation/SkeletonAnimator.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/combat/animation/AnimEventData.h"

#include <exception>

namespace ringpath::game {

RINGPATH_REGISTER(SkeletonAnimator)

void SkeletonAnimator::OnCreate()
{
    skeletonAnim = GetNode()->Get<engine::SkeletonAnimation>();
}

std::shared_ptr<engine::TrackEntry> SkeletonAnimator::PlayAnim(const std::string& animName, bool loop,
                                                               float& animLifeTime, float timeScale, float playInterval,
                                                               std::shared_ptr<AnimEventData> tempEventData, int track,
                                                               bool unscaledTime)
{
    animLifeTime = 0;
    if (animName.empty() || !skeletonAnim) {
        currentTrack = nullptr;
        return nullptr;
    }
    skeletonAnim->unscaledTime = unscaledTime;
    // An exception from the engine or from a listener is logged and becomes an empty entry with a
    // life time of 0.
    try {
        std::shared_ptr<engine::TrackEntry> entry = skeletonAnim->SetAnimation(track, animName, loop);
        // Set before the replay correction, which reads this speed back and may replace it.
        SetAnimSpeed(timeScale);
        const float end = entry->AnimationEnd();
        const float speed = DisposeFastAnimRePlay(playInterval, end, 0.1f);
        // The real playing time of one pass: an animation of 1 second at speed 2 lasts 0.5.
        animLifeTime = speed > 0 ? end / speed : 0;
        trackIndex = track;
        // A running set that has not finished a loop hears that it was cut short.
        if (tempEvents && tempEvents->loopCount == 0)
            tempEvents->Interrupt();
        delayTempEvents = std::move(tempEventData);
        delayTempEventAnimName = delayTempEvents ? animName : std::string();
        if (!delayTempEvents) {
            tempEvents = nullptr;
            tempEventAnimName.clear();
        }
        currentTrack = entry;
        OnPlayAnim(animName, entry);
        return entry;
    } catch (const std::exception& error) {
        Log::Error("{} {} : {}", GetNode()->Name(), animName, error.what());
        animLifeTime = 0;
        return nullptr;
    }
}

float SkeletonAnimator::DisposeFastAnimRePlay(float playInterval, float animationEnd, float margin)
{
    float speed = GetAnimSpeed();
    // Speeds the animation up when it would not fit into the interval with the margin to spare. At
    // length 1, margin 0.1 and interval 0.5, 0.5 is below 1.1, so the speed becomes 2.2 and one
    // pass takes about 0.45. `BodyAnimator::NoInterval` is too large to get here.
    if (speed >= 0 && playInterval < animationEnd * margin + animationEnd) {
        speed = animationEnd * (1 + margin) / playInterval;
        SetAnimSpeed(speed);
    }
    return speed;
}

void SkeletonAnimator::SetAnimSpeed(float timeScale)
{
    // A refused value leaves the previous speed in force.
    if (timeScale <= 0 || timeScale > MaxAnimSpeed) {
        Log::Error("错误数值： {}", timeScale);
        return;
    }
    if (skeletonAnim)
        skeletonAnim->timeScale = timeScale;
}

float SkeletonAnimator::GetAnimSpeed() const
{
    return skeletonAnim ? skeletonAnim->timeScale : 1;
}

void SkeletonAnimator::AddAnimEvent(const std::string& animName, std::shared_ptr<AnimEventData> data)
{
    animFrames[animName].push_back(std::move(data));
}

void SkeletonAnimator::ClearAnimEvent(const std::string& animName)
{
    if (const auto found = animFrames.find(animName); found != animFrames.end())
        found->second.clear();
}

void SkeletonAnimator::ClearEvents()
{
    // Both temporary sets go without hearing `interrupt` or `complete`; the standing events stay.
    tempEvents = delayTempEvents = nullptr;
    tempEventAnimName.clear();
    delayTempEventAnimName.clear();
}

void SkeletonAnimator::ClearTracks()
{
    if (!skeletonAnim)
        return;
    engine::AnimationState& state = skeletonAnim->State();
    state.SetEmptyAnimation(0, 0);
    state.ClearTrack(0);
    state.ClearTracks();
}

void SkeletonAnimator::OnLateUpdate()
{
    if (skeletonAnim) {
        if (const std::shared_ptr<engine::TrackEntry> entry = skeletonAnim->State().Current(0)) {
            const std::string name = entry->Name();
            const auto standing = animFrames.find(name);
            if (name != lastAnimName && standing != animFrames.end())
                for (const auto& record : standing->second)
                    record->Interrupt();
            // After a completed loop `ReSet` runs `start` again and rearms the fraction actions
            // for the next one.
            if (standing != animFrames.end())
                for (const auto& record : standing->second)
                    if (record->DoUpdate(*entry))
                        record->ReSet();
            // The local copy keeps the set alive while its callbacks run, since one of them may
            // call `PlayAnim` and so empty `tempEvents`. A set queued that way waits in
            // `delayTempEvents`, so the clearing below does not lose it.
            if (const std::shared_ptr<AnimEventData> running = tempEvents;
                running && tempEventAnimName == name && running->DoUpdate(*entry)) {
                tempEvents = nullptr;
                tempEventAnimName.clear();
            }
            lastAnimName = name;
        }
    }
    // Comes after the updates, so a new set hears `start` here, not inside `PlayAnim`, and gets
    // its first `DoUpdate` at the next late update.
    if (delayTempEvents) {
        tempEvents = std::exchange(delayTempEvents, nullptr);
        tempEventAnimName = std::exchange(delayTempEventAnimName, {});
        tempEvents->ReSet();
    }
}

} // namespace ringpath::game
