#pragma once

#include "engine/animation/TrackEntry.h"

namespace ringpath::engine {

class SkeletonData;

/// The clips that play on one skeleton, a track each. A higher track's clip moves its bones over the lower ones'.
class AnimationState {
public:
    explicit AnimationState(const SkeletonData& data) : data(&data) {}

    /// Replaces what plays on the track, blending over it for the skeleton's mix time. Throws `Error` for a name that
    /// the skeleton lacks.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Blends back to the setup pose.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    /// None when nothing plays there.
    std::shared_ptr<TrackEntry> Current(int track) const;
    /// Leaves the bones where the lower tracks put them.
    void ClearTrack(int track);
    void ClearTracks() { tracks.clear(); }

    /// Moves every track on, then raises the events that they passed, track by track. An event of an entry that an
    /// earlier listener replaced is not raised.
    void Update(float seconds);
    /// The pose of this moment, from the setup pose up.
    void Apply(std::vector<BonePose>& pose) const;

private:
    std::shared_ptr<TrackEntry> Start(int track, const AnimationClip& clip, bool loop, float mixDuration);

    const SkeletonData* data;
    std::vector<std::shared_ptr<TrackEntry>> tracks;
};

} // namespace ringpath::engine
