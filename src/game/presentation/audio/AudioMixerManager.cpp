/*
 * Holds the game's mixers and groups in one shared record and switches or glides their sound. Init
 * fills the record, mixers first because the groups are looked up in them, and then creates the
 * kept node. Until Init has run the getters return empty references, so it must come before code
 * that keeps a group, such as BGMManager::Init. A mixer that fails to load is logged and then
 * skipped by the later calls.
 */
#include "game/presentation/audio/AudioMixerManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"

namespace ringpath::game {
namespace {

// The "volume" parameter while sound is on; AudioLevels::mute takes its place when it is off.
constexpr float audible = 0;

struct Mixers {
    Ref<AudioMixerManager> singleton;
    Ref<AudioMixer> bgmMute;
    Ref<AudioMixer> sfxMute;
    Ref<AudioMixer> bgm;
    Ref<AudioMixer> sfx;
    Ref<AudioGroup> sfxGroup;
    Ref<AudioGroup> uiSfxGroup;
    Ref<AudioGroup> bgmGroup;
};

Mixers& Shared()
{
    return Store::Get<Mixers>();
}

Ref<AudioMixer> LoadMixer(std::string_view path)
{
    const Ref<AudioMixer> mixer = Resources::Load<AudioMixer>(path);
    if (!mixer)
        Log::Error("[AudioMixerManager] ❌ 找不到混音器 {}", path);
    return mixer;
}

Ref<AudioGroup> FindGroup(const Ref<AudioMixer>& mixer, std::string_view name)
{
    const Ref<AudioGroup> group = mixer ? mixer->FindGroup(name) : nullptr;
    // A missing mixer was already logged by LoadMixer, so an error appears here just for a group
    // absent from a loaded mixer.
    if (mixer && !group)
        Log::Error("[AudioMixerManager] ❌ {} 没有分组 {}", mixer->Path(), name);
    return group;
}

// Mind the sense of the flag: true makes the mixer audible and false mutes it.
void SetMute(const Ref<AudioMixer>& mixer, bool enable)
{
    if (mixer)
        mixer->SetParameter("volume", enable ? audible : AudioLevels::mute);
}

} // namespace

RINGPATH_REGISTER(AudioMixerManager)

Ref<AudioMixerManager> AudioMixerManager::singleton()
{
    Mixers& mixers = Shared();
    if (!mixers.singleton) {
        mixers.singleton = Node::CreateKept<AudioMixerManager>("Audio Mixer Manager");
    }
    return mixers.singleton;
}

void AudioMixerManager::Init()
{
    Mixers& mixers = Shared();
    mixers.bgmMute = LoadMixer("AudioMixer/BGMMuteMixer");
    mixers.sfxMute = LoadMixer("AudioMixer/SFXMuteMixer");
    mixers.bgm = LoadMixer("AudioMixer/BGMMixer");
    mixers.sfx = LoadMixer("AudioMixer/SFXMixer");
    mixers.sfxGroup = FindGroup(mixers.sfx, "SFX");
    mixers.uiSfxGroup = FindGroup(mixers.sfx, "UISFX");
    mixers.bgmGroup = FindGroup(mixers.bgm, "DefaultBGM");
    // Called for its effect of creating the node, whose OnStart then runs.
    singleton();
    BGMEnable(true);
    SFXEnable(true);
}

void AudioMixerManager::OnStart()
{
    // Overrides a BGMEnable(false) or SFXEnable(false) made between Init and the node's start, so
    // a mute has to be applied after this point.
    BGMEnable(true);
    SFXEnable(true);
}

Ref<AudioMixer> AudioMixerManager::BGMMuteMixer()
{
    return Shared().bgmMute;
}

Ref<AudioMixer> AudioMixerManager::SFXMuteMixer()
{
    return Shared().sfxMute;
}

Ref<AudioMixer> AudioMixerManager::BGMMixer()
{
    return Shared().bgm;
}

Ref<AudioMixer> AudioMixerManager::SFXMixer()
{
    return Shared().sfx;
}

Ref<AudioGroup> AudioMixerManager::SFXGroup()
{
    return Shared().sfxGroup;
}

Ref<AudioGroup> AudioMixerManager::UISFXGroup()
{
    return Shared().uiSfxGroup;
}

Ref<AudioGroup> AudioMixerManager::BGMGroup()
{
    return Shared().bgmGroup;
}

void AudioMixerManager::BGMEnable(bool enable)
{
    SetMute(Shared().bgmMute, enable);
}

void AudioMixerManager::SFXEnable(bool enable)
{
    SetMute(Shared().sfxMute, enable);
}

void AudioMixerManager::ChangeSnapshot(bool scaled, float delayTime, const std::string& snapShot)
{
    const AudioMixer::Clock clock = scaled ? AudioMixer::Clock::Game : AudioMixer::Clock::Unscaled;
    for (const Ref<AudioMixer>& mixer : {Shared().bgmMute, Shared().sfx})
        if (mixer)
            mixer->TransitionTo(snapShot, delayTime, clock);
}

} // namespace ringpath::game
