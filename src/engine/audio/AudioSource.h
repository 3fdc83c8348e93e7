#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace ringpath::engine {

/// Plays one clip at a time, and any number of one-shots over it, in real time whatever the time scale. Its settings
/// may be changed at any moment, and count from the end of the frame. Switching it off stops it.
class AudioSource : public Component {
public:
    /// From 0 to 1.
    float volume = 1;
    /// The speed of play, from 0 to 3.
    float pitch = 1;
    /// One-shots never loop.
    bool loop = false;
    /// From 0, as loud everywhere, to 1, fading with its distance from the listener.
    float spatialBlend = 0;
    bool playOnEnable = false;

    Ref<AudioClip> Clip() const { return clip; }
    /// Another clip ends the one that is playing.
    void SetClip(Ref<AudioClip> newClip);
    Ref<AudioGroup> Group() const { return output.target; }
    /// With none it plays straight into the output.
    void SetGroup(Ref<AudioGroup> group);

    /// Starts the clip from its beginning, or goes on after a pause. Without a clip nothing happens.
    void Play();
    /// Plays over whatever else is playing, at this share of the source's volume.
    void PlayOneShot(Ref<AudioClip> shot, float volumeScale = 1);
    /// Holds the one-shots too, until `Play` or `PlayOneShot`.
    void Pause() { isPaused = IsPlaying() || isPaused; }
    /// Ends the one-shots too.
    void Stop();

    /// True while the clip or a one-shot sounds.
    bool IsPlaying() const { return !isPaused && (voice || !oneShots.empty()); }
    /// Seconds into the clip; 0 once it has ended.
    float PlaybackTime() const { return voice ? voice->Position() : 0; }

private:
    friend class Audio;

    void OnEnable() override;
    void OnDisable() override;

    bool MayPlay() const;
    void StopClip();
    void Advance(float seconds, Vector3 listener, AudioOutput* device);
    ChannelSettings SettingsFor(Vector3 listener) const;

    OptionalRef<AudioClip> clip;
    AudioRoute output;
    std::optional<Voice> voice;
    std::vector<Voice> oneShots;
    bool isPaused = false;

    RINGPATH_FIELDS(AudioSource, Component, clip, volume, pitch, loop, spatialBlend, playOnEnable, output, Play, Stop)
};

} // namespace ringpath::engine
