#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace ringpath::engine {
class AudioGroup;
class AudioMixer;
} // namespace ringpath::engine

namespace ringpath::game {

/// Loads the four mixers through which all game audio is routed, finds the groups that the sources play into, and
/// mutes or colours the sound. Its data is shared by the process; its node is kept across scenes.
class AudioMixerManager : public Component {
public:
    static Ref<AudioMixerManager> singleton();

    /// Loads the mixers and finds the groups, then lets music and effects be heard.
    static void Init();

    static Ref<AudioMixer> BGMMuteMixer();
    static Ref<AudioMixer> SFXMuteMixer();
    static Ref<AudioMixer> BGMMixer();
    static Ref<AudioMixer> SFXMixer();
    /// Positional and looping effects.
    static Ref<AudioGroup> SFXGroup();
    /// Effects of the interface and the typewriter's key presses.
    static Ref<AudioGroup> UISFXGroup();
    static Ref<AudioGroup> BGMGroup();

    static void BGMEnable(bool enable);
    static void SFXEnable(bool enable);

    /// Glides the music's mute mixer and the effects' mixer to the named snapshot, on game time when `scaled`.
    static void ChangeSnapshot(bool scaled, float delayTime, const std::string& snapShot);
    static void ChangeSnapshotToPause(bool scaled, float delayTime) { ChangeSnapshot(scaled, delayTime, "Lowpass"); }
    static void ChangeSnapshotToDefault(bool scaled, float delayTime) { ChangeSnapshot(scaled, delayTime, "Default"); }
    static void ChangeSnapshotToBill(bool scaled, float delayTime) { ChangeSnapshot(scaled, delayTime, "Bill"); }

private:
    void OnStart() override;

    RINGPATH_FIELDS(AudioMixerManager, Component)
};

} // namespace ringpath::game
