#pragma once

#include "engine/core/ValueCodec.h"

namespace ringpath::engine {

class AudioMixer;

/// What a mixer's group does to the sound that passes through it, in decibels.
struct AudioLevels {
    /// At or below this nothing at all is heard.
    static constexpr float mute = -80;

    float volume = 0;
    /// A low-pass filter: how much weaker the frequencies above some 5 kHz become.
    float treble = 0;

    RINGPATH_RECORD(AudioLevels, volume, treble)
};

/// A bus of an `AudioMixer`, into which sources and other groups play.
class AudioGroup : public Object {
public:
    const std::string& Name() const { return name; }
    Ref<AudioMixer> Mixer() const { return mixer; }
    /// Its own levels at this moment, and those of every group from here to the output.
    AudioLevels TotalLevels() const;

private:
    friend AudioMixer;

    AudioLevels SnapshotLevels() const;

    std::string name;
    Ref<AudioMixer> mixer;
    Ref<AudioGroup> parent;
    /// The two ends of the mixer's latest transition.
    AudioLevels from;
    AudioLevels to;
    std::optional<float> parameterVolume;
};

} // namespace ringpath::engine
