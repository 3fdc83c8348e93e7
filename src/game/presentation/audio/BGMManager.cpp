/*
 * Plays one background track at a time, chosen by scene and map, on a kept node with a single
 * audio source. PlayBGM either starts a track with a fade in or cross-fades from the one that
 * sounds. Two routines share the source: the fade drives its volume, and the replay watcher starts
 * the track again after it ends. The watcher has to be stopped before the source is silenced on
 * purpose, or it would take the silence for the end of the track.
 */
#include "game/presentation/audio/BGMManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Store.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/config/MapConfig.h"
#include "game/exploration/map/MapController.h"
#include "game/hub/GameContent.h"
#include "game/presentation/audio/AudioMixerManager.h"
#include "game/presentation/audio/SoundManager.h"

namespace ringpath::game {
namespace {

struct MusicSingleton {
    Ref<BGMManager> instance;
};

} // namespace

RINGPATH_REGISTER(BGMManager)

Ref<BGMManager> BGMManager::singleton()
{
    Ref<BGMManager>& instance = Store::Get<MusicSingleton>().instance;
    if (!instance) {
        // Stored before Init runs, so a call to singleton() from within Init would find this
        // manager instead of creating a second.
        instance = Node::CreateKept<BGMManager>("BGM Manager");
        instance->Init();
    }
    return instance;
}

bool BGMManager::HasInstance()
{
    const MusicSingleton* music = Store::Find<MusicSingleton>();
    return music && music->instance;
}

void BGMManager::Init()
{
    audioSource = GetNode()->Add<AudioSource>();
    audioSource->playOnEnable = false;
    // The source does not loop by itself; WatchForReplay restarts it, which allows a pause between
    // plays.
    audioSource->loop = false;
    audioSource->volume = 0;
    audioSource->SetGroup(AudioMixerManager::BGMGroup());
    SoundManager::singleton()->musicVolume.onValueChange.Add(this, &BGMManager::OnMusicVolumeChange);
    Scenes::OnLoaded().Add(this, &BGMManager::OnSceneLoaded);
}

void BGMManager::OnDestroy()
{
    // Asking singleton() outright could create a new sound manager during shutdown.
    if (SoundManager::HasInstance())
        SoundManager::singleton()->musicVolume.onValueChange.Remove(this, &BGMManager::OnMusicVolumeChange);
    Scenes::OnLoaded().Remove(this, &BGMManager::OnSceneLoaded);
}

float BGMManager::TargetVolume()
{
    return SoundManager::singleton()->musicVolume.value * BGM_VOLUME_MULTIPLIER;
}

void BGMManager::OnSceneLoaded(const std::string& scene)
{
    // The loading scene changes nothing, so the music carries on through it.
    if (scene == "Loading")
        return;
    if (scene == "Building")
        PlayBGM("Building");
    else if (scene == "Main")
        StartRoutine(PlayForMapNextFrame());
    else
        PlayBGM("Default");
}

Routine BGMManager::PlayForMapNextFrame()
{
    // Gives the new scene a frame to set its map controller; with none, the name is empty and
    // "Default" is chosen.
    co_await NextFrame();
    PlayBGMForMap(GetCurrentMapName());
}

void BGMManager::PlayBGMForMap(const std::string& mapName)
{
    // A partial match is enough, so a map named "云杉原野2" also gets this track.
    PlayBGM(!mapName.empty() && Text::Contains(mapName, "云杉原野") ? "云杉原野" : "Default");
}

std::string BGMManager::GetCurrentMapName()
{
    const Ref<MapController> map = GameContent::Context().mapCtrl;
    return map && map->mapConfig ? map->mapConfig->mapName : std::string();
}

void BGMManager::PlayBGM(const std::string& bgmName)
{
    // A running watcher counts as playing, because the source is silent in the pause between plays
    // and a repeated request must not cut that pause short.
    if (current == bgmName && (audioSource->IsPlaying() || replayWatcher.IsRunning())) {
        // Asked again while it fades out: it comes back instead of falling silent.
        if (isFadingOut) {
            StartFade(FadeIn());
            StartReplayWatcher();
        }
        return;
    }
    const std::string path = "SFX/BGM/" + bgmName;
    const Ref<AudioClip> clip = Resources::Exists(path) ? Resources::Load<AudioClip>(path) : nullptr;
    // Tested before anything is stopped, so a missing file leaves the present music playing.
    if (!clip) {
        Log::Warning("BGMManager: 找不到BGM文件 Resources/SFX/BGM/{}", bgmName);
        return;
    }
    StopReplayWatcher();
    if (audioSource->IsPlaying()) {
        StartFade(CrossFade(clip, bgmName));
        return;
    }
    current = bgmName;
    audioSource->SetClip(clip);
    audioSource->Play();
    StartFade(FadeIn());
    StartReplayWatcher();
}

void BGMManager::StopBGM()
{
    StopReplayWatcher();
    StartFade(FadeOut(), true);
}

void BGMManager::OnMusicVolumeChange(float value)
{
    // A running fade owns the volume; writing it here would make the sound jump.
    if (!fade.IsRunning() && audioSource)
        audioSource->volume = value * BGM_VOLUME_MULTIPLIER;
}

void BGMManager::StartFade(Routine routine, bool isFadeOut)
{
    StopFade();
    // Set after StopFade, which resets the flag.
    isFadingOut = isFadeOut;
    fade = StartRoutine(std::move(routine));
}

void BGMManager::StopFade()
{
    // The volume stays where the stopped fade left it. The next fade starts from that level, so
    // interrupting one causes no jump.
    fade.Stop();
    fade = {};
    isFadingOut = false;
}

void BGMManager::StartReplayWatcher()
{
    StopReplayWatcher();
    replayWatcher = StartRoutine(WatchForReplay());
}

void BGMManager::StopReplayWatcher()
{
    replayWatcher.Stop();
    replayWatcher = {};
}

// The fades in read the music volume on every frame, so a change during one is not lost.

Routine BGMManager::FadeIn()
{
    const float start = audioSource->volume;
    for (float elapsed = 0; elapsed < fadeDuration;) {
        elapsed += Time::UnscaledDelta();
        // From 0.1 towards a target of 0.5, half the duration gives 0.3.
        audioSource->volume = start + (TargetVolume() - start) * Clamp01(elapsed / fadeDuration);
        co_await NextFrame();
    }
    // Sets the level when fadeDuration is 0 and the loop is skipped, and picks up a volume change
    // made during the last wait.
    audioSource->volume = TargetVolume();
    fade = {};
}

Routine BGMManager::CrossFade(Ref<AudioClip> clip, std::string bgmName)
{
    StopReplayWatcher();
    const float start = audioSource->volume;
    // The old track gets the first half and the new one the second: a fadeDuration of 2 means 1
    // second down and 1 second up.
    const float half = fadeDuration * 0.5f;
    for (float elapsed = 0; elapsed < half;) {
        elapsed += Time::UnscaledDelta();
        audioSource->volume = Clamp01(start * (1 - Clamp01(elapsed / half)));
        co_await NextFrame();
    }
    audioSource->Stop();
    audioSource->SetClip(clip);
    // Changed at the switch itself, so until then the name is that of the track still sounding.
    current = bgmName;
    audioSource->Play();
    for (float elapsed = 0; elapsed < half;) {
        elapsed += Time::UnscaledDelta();
        audioSource->volume = TargetVolume() * Clamp01(elapsed / half);
        co_await NextFrame();
    }
    audioSource->volume = TargetVolume();
    fade = {};
    // Started last, when the new track is playing and the deliberate stop above can no longer be
    // mistaken for its end.
    StartReplayWatcher();
}

Routine BGMManager::FadeOut()
{
    const float start = audioSource->volume;
    for (float elapsed = 0; elapsed < fadeDuration;) {
        elapsed += Time::UnscaledDelta();
        audioSource->volume = start * (1 - Clamp01(elapsed / fadeDuration));
        co_await NextFrame();
    }
    audioSource->volume = 0;
    audioSource->Stop();
    current.clear();
    fade = {};
    isFadingOut = false;
}

Routine BGMManager::WatchForReplay()
{
    for (;;) {
        co_await WaitUntil([this] { return !audioSource->IsPlaying(); });
        if (loopInterval > 0)
            co_await WaitRealSeconds(loopInterval);
        // Checked after the pause, since the clip or the name may have gone meanwhile. Clearing
        // the handle keeps PlayBGM from taking the ended watcher for a running one.
        if (!audioSource->Clip() || current.empty()) {
            replayWatcher = {};
            co_return;
        }
        audioSource->Play();
        // StartFade does not touch the watcher, so the loop goes on to wait for the next end of
        // the track.
        StartFade(FadeIn());
    }
}

} // namespace ringpath::game
