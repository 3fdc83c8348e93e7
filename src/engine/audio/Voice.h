#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/output/Channel.h"

namespace ringpath::engine {

class AudioOutput;

/// One playing of a clip. It keeps its own time, so that the game sees the same whether or not anything is heard.
class Voice {
public:
    Voice(Ref<AudioClip> clip, float volume) : clip(clip), volume(volume) {}

    /// Seconds into the clip.
    float Position() const { return static_cast<float>(position); }
    /// Plays for that much real time, through the output if there is one. False once it has reached its end.
    bool Advance(float seconds, ChannelSettings settings, AudioOutput* output);
    /// Cuts the sound off.
    void Silence();

private:
    Ref<AudioClip> clip;
    float volume;
    double position = 0;
    /// It may never get a channel, or lose it to a newer sound.
    bool hasAskedForChannel = false;
    Ref<Channel> channel;
};

} // namespace ringpath::engine
