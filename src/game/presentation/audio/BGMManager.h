#pragma once

#include "engine/scene/Component.h"

#include <algorithm>
#include <string>

namespace ringpath::engine {
class AudioClip;
class AudioSource;
} // namespace ringpath::engine

namespace ringpath::game {

/// Plays one piece of music at a time, chosen by the scene and, on an expedition, by the map. It fades between
/// pieces on real time, plays a piece again after a pause once it has ended, and follows the player's music volume.
/// Made once at start-up and kept across scenes.
class BGMManager : public Component {
public:
    static constexpr float BGM_VOLUME_MULTIPLIER = 0.6f;

    static Ref<BGMManager> singleton();
    static bool HasInstance();

    void Init();
    /// Does nothing while that piece already plays or waits to play again.
    void PlayBGM(const std::string& bgmName);
    void PlayBGMForMap(const std::string& mapName);
    /// Empty when no map is being explored.
    static std::string GetCurrentMapName();
    void StopBGM();
    void SetLoopInterval(float interval) { loopInterval = std::max(interval, 0.0f); }
    void OnMusicVolumeChange(float value);
    void OnSceneLoaded(const std::string& scene);

    const std::string& currentBGM() const { return current; }
    Ref<AudioSource> audioSource;
    /// Seconds of a fade in or out; a cross-fade takes half of it out and half in.
    float fadeDuration = 1.5f;
    /// Seconds of silence between the end of a piece and its next play.
    float loopInterval = 30;

private:
    void OnDestroy() override;

    /// The volume at which the music plays when no fade runs.
    static float TargetVolume();
    void StartFade(Routine fade, bool isFadeOut = false);
    void StopFade();
    void StartReplayWatcher();
    void StopReplayWatcher();

    Routine FadeIn();
    Routine CrossFade(Ref<AudioClip> clip, std::string bgmName);
    Routine FadeOut();
    Routine WatchForReplay();
    Routine PlayForMapNextFrame();

    std::string current;
    RoutineHandle fade;
    bool isFadingOut = false;
    RoutineHandle replayWatcher;

    RINGPATH_FIELDS(BGMManager, Component)
};

} // namespace ringpath::game
