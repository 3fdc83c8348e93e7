/*
 * Adds up decibels from a group through its parents, starting from its own blend between two
 * snapshots.
 */
#include "engine/audio/AudioGroup.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Math.h"

namespace ringpath::engine {

AudioLevels AudioGroup::TotalLevels() const
{
    const AudioLevels own = SnapshotLevels();
    const AudioLevels above = parent ? parent->TotalLevels() : AudioLevels();
    // A parameter replaces only the volume; the treble still follows the snapshots.
    const float volume = parameterVolume.value_or(own.volume);
    // Mute on either side wins, as a plain sum could undo it: -80 under a parent at +10 would come
    // to -70.
    const bool isMuted = std::min(volume, above.volume) <= AudioLevels::mute;
    return {isMuted ? AudioLevels::mute : volume + above.volume, own.treble + above.treble};
}

AudioLevels AudioGroup::SnapshotLevels() const
{
    const float progress = mixer->TransitionProgress();
    // Progress is not capped and grows past 1 once the transition has ended.
    if (progress >= 1)
        return to;
    return {Lerp(from.volume, to.volume, progress), Lerp(from.treble, to.treble, progress)};
}

} // namespace ringpath::engine
