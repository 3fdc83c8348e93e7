/*
 * Runs the clock of one playing of a clip: `Advance` moves the track time and gathers the events
 * passed, and `Apply` poses the bones for that time. An entry that replaced another holds it in
 * `mixingFrom`, and both methods recurse into it until the blend ends and it is released.
 */
#include "engine/animation/TrackEntry.h"

#include <cmath>

namespace ringpath::engine {

TrackEntry::TrackEntry(const AnimationClip& clip, int track, bool loop, float mixDuration)
    : mixDuration(mixDuration), clip(&clip), track(track), loop(loop)
{}

int TrackEntry::CompletedLoops() const
{
    if (Duration() <= 0)
        return 1;
    // The cap keeps the conversion within the range of an int.
    return static_cast<int>(std::min(std::floor(trackTime / Duration()), 1e9f));
}

float TrackEntry::ClipTime() const
{
    if (Duration() <= 0)
        return 0;
    if (!loop)
        return std::min(trackTime, Duration());
    // A 2-second clip at track time 5 shows second 1. At exactly 2 it wraps to 0, whereas a clip
    // that does not loop holds its end.
    return std::fmod(trackTime, Duration());
}

float TrackEntry::MixShare() const
{
    // Gives 1 whenever `mixingFrom` is null, and `Apply` relies on that before it uses the
    // pointer.
    return mixingFrom && mixDuration > 0 ? std::min(mixTime / mixDuration, 1.0f) : 1;
}

void TrackEntry::Advance(float seconds, std::vector<const AnimationEvent*>& passed)
{
    const float from = trackTime;
    const bool isFirst = !std::exchange(hasAdvanced, true);
    trackTime += seconds * timeScale;
    const float to = trackTime;

    if (mixingFrom) {
        // The replaced clip keeps moving during the blend, but its events are dropped. The mix
        // time ignores `timeScale`.
        std::vector<const AnimationEvent*> ignored;
        mixingFrom->Advance(seconds, ignored);
        mixTime += seconds;
        if (mixTime >= mixDuration)
            mixingFrom.reset();
    }

    const float duration = Duration();
    if (clip->events.empty() || duration <= 0 || (to <= from && !isFirst))
        return;
    // An event at a loop's start belongs to that loop, so the first step also takes the instant 0.
    const auto firstLoop = static_cast<long>(std::floor(from / duration));
    const auto lastLoop = loop ? static_cast<long>(std::floor(to / duration)) : 0;
    for (long round = std::max(firstLoop, 0L); round <= lastLoop; ++round)
        for (const AnimationEvent& event : clip->events) {
            const float at = static_cast<float>(round) * duration + event.t;
            // The start is left out and the end included, so an event on the border of two steps
            // is raised once. In a looping 1-second clip with an event at 0.25, a step from 0.9 to
            // 2.3 tries 0.25, 1.25 and 2.25 and takes the last two.
            if ((at > from || (isFirst && at >= from)) && at <= to)
                passed.push_back(&event);
        }
}

void TrackEntry::Apply(std::span<BonePose> pose, std::span<const BonePose> base, std::span<const BonePose> setup) const
{
    std::ranges::copy(base, pose.begin());
    clip->Apply(pose, setup, ClipTime());
    const float share = MixShare();
    if (share >= 1)
        return;
    std::vector<BonePose> before(base.size());
    mixingFrom->Apply(before, base, setup);
    for (std::size_t i = 0; i < pose.size(); ++i)
        pose[i] = BonePose::Blend(before[i], pose[i], share);
}

} // namespace ringpath::engine
