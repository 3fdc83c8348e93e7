#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Event.h"

#include <memory>

namespace ringpath::engine {

/// One playing of a clip on a track. Every start makes a new entry, so a holder can tell its own playing from a
/// later one. Its track time runs on past the end, also when it does not loop.
class TrackEntry {
public:
    TrackEntry(const AnimationClip& clip, int track, bool loop, float mixDuration);

    /// Raised once per loop for each event of its clip that the track time passes, however long the frame.
    Event<const TrackEntry&, const AnimationEvent&> onEvent;
    /// This playing's own speed, on top of its skeleton's.
    float timeScale = 1;
    /// Seconds over which it blends in over what played before.
    float mixDuration = 0;

    const std::string& Name() const { return clip->name; }
    int TrackIndex() const { return track; }
    bool IsLooping() const { return loop; }
    /// Seconds since it began, at its own speed.
    float TrackTime() const { return trackTime; }
    /// The length of one loop.
    float Duration() const { return clip->duration; }
    float AnimationEnd() const { return clip->duration; }
    /// Whole loops played so far; an empty clip is complete at once.
    int CompletedLoops() const;
    bool IsComplete() const { return CompletedLoops() >= 1; }
    /// Seconds into the clip that it shows now.
    float ClipTime() const;

private:
    friend class AnimationState;

    /// Adds the events passed while the track time moved on by `seconds`.
    void Advance(float seconds, std::vector<const AnimationEvent*>& passed);
    /// Its blend with what it took over from, at the end of which that is let go.
    void Apply(std::span<BonePose> pose, std::span<const BonePose> base, std::span<const BonePose> setup) const;
    float MixShare() const;

    const AnimationClip* clip;
    int track;
    bool loop;
    float trackTime = 0;
    bool hasAdvanced = false;
    std::shared_ptr<TrackEntry> mixingFrom;
    float mixTime = 0;
};

} // namespace ringpath::engine
