#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <optional>

namespace ringpath::engine {
class AudioSource;
}

namespace ringpath::framework {

/// Plays music made of an intro heard once and a loop that follows it without a gap and repeats, on its node's audio
/// source, which it adds when there is none. A loop stopped from outside starts again at the next frame; only
/// switching the player off or destroying it ends the music.
class StartLoopAudioPlayer : public Component {
public:
    struct StartLoopAudioPack {
        Ref<AudioClip> start;
        Ref<AudioClip> loop;

        RINGPATH_RECORD(StartLoopAudioPack, start, loop)
    };

    /// Nothing clears it.
    bool isPlaying = false;
    std::optional<StartLoopAudioPack> current;

    /// The intro from its beginning, looping off. Without `current` nothing happens.
    void Play();

    Ref<AudioSource> audioSource();

private:
    /// The loop takes over this long before the intro's end, so that no frame falls silent between them.
    static constexpr float handOver = 0.01f;

    void OnUpdate() override;

    Ref<AudioSource> source;

    RINGPATH_FIELDS(StartLoopAudioPlayer, Component, isPlaying, current, Play)
};

} // namespace ringpath::framework
