/*
 * Serves sound effects from one set of process-wide tables that the static methods share. Clips
 * are loaded series by series into one map, and MakeSources then builds a pool of inactive sources
 * for each sound. A pooled play picks a random source, restarts it at the player's sound volume
 * and raises an event with it, while a looping play builds a node of its own. The cool-down plays
 * first ask the sound's entry and then hand over to another play. The manager must exist before
 * the pools are built, because its node is their parent.
 */
#include "game/presentation/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "framework/random/OtherToolPicks.h"
#include "game/presentation/audio/AudioMixerManager.h"
#include "game/presentation/audio/AudioSourceAutoActiveFalse.h"

#include <cmath>

namespace ringpath::game {
namespace {

// The copies let one clip overlap itself. A sound with 2 clips gets 2 * 3 = 6 sources.
constexpr int copiesPerClip = 3;
/// How much of a positional sound fades with distance.
constexpr float positionalBlend = 0.3f;

/// What the process shares of the sound effects.
struct SoundTables {
    Ref<SoundManager> singleton;
    // Set when the default series starts to load, not when it has finished.
    bool hasLoadSFX = false;
    // An entry marks its sound as loaded, even when the list is empty because no file was found.
    std::map<SoundName, std::vector<Ref<AudioClip>>> sfxDic;
    // An entry marks the sound's pool as built; MakeSources does not extend it afterwards.
    std::map<SoundName, std::vector<Ref<AudioSource>>> sourceDic;
    // The clip name that CanPlayNoRepeat last let through for each sound.
    std::map<SoundName, std::string> noRepeatDic;
    std::map<SoundName, SoundManager::ColdDownSFXData> coldDownDic;
    Event<Ref<AudioSource>> onPlaySound;
    Event<Ref<AudioSource>> onPlayUISound;
    Event<Ref<AudioSource>> onPlayLoopSound;
};

SoundTables& Tables()
{
    return Store::Get<SoundTables>();
}

/// Sounds draw from the stream of looks, so they never change what the rules draw.
template <class T>
Ref<T> PickFrom(const std::vector<Ref<T>>& list)
{
    return framework::OtherTool::RandomPick(list, Rng::Cosmetic());
}

/// Runs one play and turns any failure into a logged error and no source.
template <class Play>
Ref<AudioSource> Guard(SoundName soundName, Play play)
{
    try {
        return play();
    } catch (const std::exception& error) {
        Log::Error("[SoundManager] ❌ 播放音效 {} 失败：{}", soundName, error.what());
        return nullptr;
    }
}

/// Plays a pooled source from its start, cutting off what it was playing.
void Restart(AudioSource& source, Vector3 position, float volume, float pitch, float spatialBlend,
             Ref<AudioGroup> group)
{
    source.GetNode()->SetActive(true);
    source.GetNode()->SetPosition(position);
    source.Stop();
    source.volume = volume;
    source.pitch = pitch;
    source.spatialBlend = spatialBlend;
    source.Play();
    source.loop = false;
    source.SetGroup(group);
}

// Throws when a play has no source, so that Guard logs the reason and the caller gets null.
Ref<AudioSource> Require(Ref<AudioSource> source, SoundName soundName)
{
    if (!source)
        throw Error(fmt::format("{} 没有可用的音源", soundName));
    return source;
}

} // namespace

RINGPATH_REGISTER(SoundManager)

void SoundManager::PrefabsFloat::ChangeValue(float newValue)
{
    value = newValue;
    onValueChange(value);
}

Ref<SoundManager> SoundManager::singleton()
{
    SoundTables& tables = Tables();
    if (tables.singleton)
        return tables.singleton;
    // Stored before LoadSFX runs, because LoadSFX calls singleton() again. With the entry still
    // empty, the two would call each other without end.
    tables.singleton = Node::CreateKept<SoundManager>("SFX Manager");
    // A volume without a saved preference starts at 1.
    for (PrefabsFloat* volume : {&tables.singleton->soundVolume, &tables.singleton->musicVolume})
        volume->ChangeValue(Preferences::HasKey(volume->key) ? Preferences::GetFloat(volume->key) : 1.0f);
    LoadSFX();
    return tables.singleton;
}

// Looks the tables up without calling singleton(), so that asking does not create the manager or
// load any sounds.
bool SoundManager::HasInstance()
{
    const SoundTables* tables = Store::Find<SoundTables>();
    return tables && tables->singleton;
}

// For example, "fbx_click" gives "fbx". A name without "_", such as "Null", is returned whole,
// because find then gives npos and substr takes everything.
std::string SoundManager::SeriesOf(SoundName soundName)
{
    const std::string name = EnumName(soundName);
    return name.substr(0, name.find('_'));
}

void SoundManager::LoadSFX()
{
    singleton();
    SoundTables& tables = Tables();
    // When the singleton() call above has just made the manager, it has already run this method to
    // its end. The flag is then set, and the outer call leaves here instead of loading again.
    if (std::exchange(tables.hasLoadSFX, true))
        return;
    for (const SoundName soundName : EnumValues<SoundName>())
        if (SeriesOf(soundName) == "default" && !tables.sfxDic.contains(soundName))
            LoadClips(soundName);
    MakeSources();
}

void SoundManager::LoadAudioSeries(std::string_view seriesName)
{
    singleton();
    for (const SoundName soundName : EnumValues<SoundName>()) {
        if (SeriesOf(soundName) != seriesName)
            continue;
        // One loaded sound stands for its whole series, so a repeated call ends at the first
        // match.
        if (Tables().sfxDic.contains(soundName))
            return;
        LoadClips(soundName);
    }
    MakeSources();
}

// Reads numbered files from 0 up to the first gap: with _0, _1 and _3 present, it loads two clips
// and never asks for _3. Indexing the map makes the entry before any file is found, so a sound
// without files also counts as loaded and is not looked up again.
void SoundManager::LoadClips(SoundName soundName)
{
    std::vector<Ref<AudioClip>>& clips = Tables().sfxDic[soundName];
    for (int index = 0;; ++index) {
        const Ref<AudioClip> clip = LoadAhead(fmt::format("SFX/{}_{}", soundName, index));
        if (!clip)
            return;
        clips.push_back(clip);
    }
}

Ref<AudioClip> SoundManager::LoadAhead(const std::string& path)
{
    const Ref<AudioClip> clip = Resources::Exists(path) ? Resources::Load<AudioClip>(path) : nullptr;
    if (!clip)
        return nullptr;
    try {
        clip->Decode();
    } catch (const Error& error) {
        // A clip that fails to decode is still returned. Null would look like a missing file to
        // LoadClips and end the numbering there, dropping the clips after it.
        Log::Warning("{}: {}", path, error.what());
    }
    return clip;
}

// Gives a pool to each loaded sound that has none yet. It can therefore run after every series
// load without doubling the earlier pools.
void SoundManager::MakeSources()
{
    SoundTables& tables = Tables();
    for (const auto& [soundName, clips] : tables.sfxDic) {
        if (tables.sourceDic.contains(soundName))
            continue;
        std::vector<Ref<AudioSource>>& sources = tables.sourceDic[soundName];
        for (int index = 0; index < std::ssize(clips); ++index)
            for (int copy = 0; copy < copiesPerClip; ++copy) {
                const Ref<Node> node = Node::Create(fmt::format("Audio Source {}_{}_{}", soundName, index, copy),
                                                    tables.singleton->GetNode());
                const Ref<AudioSource> source = node->Add<AudioSource>();
                source->playOnEnable = false;
                source->loop = false;
                source->spatialBlend = positionalBlend;
                source->SetClip(clips[index]);
                node->Add<AudioSourceAutoActiveFalse>();
                // The node rests inactive until Restart switches it on.
                node->SetActive(false);
                sources.push_back(source);
            }
    }
}

// Loads the sound's series on first use, so callers need not load anything beforehand. If the
// series brings no such sound, the indexing below adds an empty list, and callers must be ready
// for a pick without a source.
Ref<AudioSource> SoundManager::PickSource(SoundName soundName)
{
    if (!Tables().sourceDic.contains(soundName))
        LoadAudioSeries(SeriesOf(soundName));
    return PickFrom(Tables().sourceDic[soundName]);
}

Ref<AudioSource> SoundManager::PlayUISound(SoundName soundName, float volume, float pitch)
{
    return Guard(soundName, [&] {
        const Ref<AudioSource> source = Require(PickSource(soundName), soundName);
        // The caller's volume scales the player's: 0.5 * 0.8 plays at 0.4. With a spatial blend of
        // 0 the position does not matter, so the origin will do.
        Restart(*source, Vector3(0), singleton()->soundVolume.value * volume, pitch, 0,
                AudioMixerManager::UISFXGroup());
        Tables().onPlayUISound(source);
        return source;
    });
}

// Compares clip names rather than sources, because another pooled copy of the same clip would
// sound like a repeat. If clip A was last let through, all three copies of A are refused, and a
// copy of B passes and is remembered instead. A refusal leaves the memory as it was.
bool SoundManager::CanPlayNoRepeat(const AudioSource& audioSource, SoundName soundName)
{
    SoundTables& tables = Tables();
    const std::string clipName = audioSource.Clip() ? audioSource.Clip()->Name() : std::string();
    const auto remembered = tables.noRepeatDic.find(soundName);
    // A sound with a single clip must pass, or PlaySoundNoRepeat would keep picking without ever
    // finding another.
    if (remembered != tables.noRepeatDic.end() && tables.sfxDic[soundName].size() > 1 && remembered->second == clipName)
        return false;
    tables.noRepeatDic[soundName] = clipName;
    return true;
}

Ref<AudioSource> SoundManager::PlaySoundNoRepeat(SoundName soundName, Ref<Node> parent, float volume, float pitch)
{
    return Guard(soundName, [&] {
        Ref<AudioSource> source = Require(PickSource(soundName), soundName);
        // Only the first pick needs Require: the later ones draw from the same list, which is then
        // known to hold sources.
        while (!CanPlayNoRepeat(*source, soundName))
            source = PickSource(soundName);
        Restart(*source, parent ? parent->Position() : Vector3(0), singleton()->soundVolume.value * volume, pitch,
                positionalBlend, AudioMixerManager::SFXGroup());
        Tables().onPlaySound(source);
        return source;
    });
}

// Takes a clip straight from the clip table instead of a pooled source, since a pooled one could
// be picked again and cut off by Restart while the loop should go on.
Ref<AudioSource> SoundManager::PlayLoopSound(SoundName soundName, Ref<Node> parent, float pitch)
{
    return Guard(soundName, [&] {
        if (!Tables().sfxDic.contains(soundName))
            LoadAudioSeries(SeriesOf(soundName));
        const Ref<AudioClip> clip = PickFrom(Tables().sfxDic[soundName]);
        if (!clip)
            throw Error(fmt::format("{} 没有音效文件", soundName));
        const Ref<Node> node = Node::Create(fmt::format("Audio Source Loop : {}", soundName), parent);
        node->SetLocalPosition(Vector3(0));
        node->SetLocalScale(1);
        node->SetLocalEuler(Vector3(0));
        const Ref<AudioSource> source = node->Add<AudioSource>();
        if (parent)
            node->SetPosition(parent->Position());
        source->playOnEnable = false;
        source->Stop();
        source->SetClip(clip);
        source->pitch = pitch;
        source->Play();
        source->loop = true;
        source->spatialBlend = positionalBlend;
        source->SetGroup(AudioMixerManager::SFXGroup());
        Tables().onPlayLoopSound(source);
        return source;
    });
}

Ref<AudioSource> SoundManager::PlayUILoopSound(SoundName soundName, float volume, float pitch)
{
    const Ref<AudioSource> source = PlayLoopSound(soundName, nullptr, pitch);
    // Null means that PlayLoopSound failed and has already logged why.
    if (source) {
        source->volume = singleton()->soundVolume.value * volume;
        source->spatialBlend = 0;
        source->SetGroup(AudioMixerManager::UISFXGroup());
    }
    return source;
}

Ref<AudioSource> SoundManager::PlaySound(SoundName, Ref<Node>, float, float)
{
    return nullptr;
}

Ref<AudioSource> SoundManager::PlayCharacterShout(SoundName, float, float)
{
    return nullptr;
}

// Windows do not slide: each opens with the first play after the previous one has run out. With
// coldDownTime 1 and maxVoices 2, plays at 0 and 0.3 pass, 0.5 is refused, and 1.0 opens a new
// window with voices back at 1. The play that opens a window passes without a look at maxVoices,
// so even a limit of 0 lets it through.
bool SoundManager::CanPlayColdDownSound(ColdDownSFXData& data, float now)
{
    // NaN has to be handled first: every comparison with it is false, so the window test below
    // could never open the first window.
    if (std::isnan(data.lastCalledTime)) {
        data.lastCalledTime = now;
        ++data.voices;
        return true;
    }
    if (now - data.lastCalledTime >= data.coldDownTime) {
        data.lastCalledTime = now;
        data.voices = 1;
        return true;
    }
    if (data.voices < data.maxVoices) {
        ++data.voices;
        return true;
    }
    return false;
}

namespace {

/// True when the sound may play now; an allowed play is counted in its entry.
bool PassesColdDown(std::map<SoundName, SoundManager::ColdDownSFXData>& table, SoundName soundName,
                    bool (*rule)(SoundManager::ColdDownSFXData&, float))
{
    const auto entry = table.find(soundName);
    if (entry == table.end())
        return true;
    SoundManager::ColdDownSFXData copy = entry->second;
    if (!rule(copy, Time::Now()))
        return false;
    // The rule works on a copy, so the entry changes only when the play is allowed.
    entry->second = copy;
    return true;
}

} // namespace

Ref<AudioSource> SoundManager::PlaySoundColdDown(SoundName soundName, float volume, float pitch,
                                                 const PlayWithoutPosition& playSoundCall)
{
    // The play is counted before it is started, so one that then fails or makes no sound still
    // uses up a voice.
    if (!PassesColdDown(Tables().coldDownDic, soundName, &CanPlayColdDownSound))
        return nullptr;
    return playSoundCall(soundName, volume, pitch);
}

Ref<AudioSource> SoundManager::PlaySoundColdDown(SoundName soundName, Ref<Node> transform, float volume, float pitch,
                                                 const PlayWithPosition& playSoundCall)
{
    if (!PassesColdDown(Tables().coldDownDic, soundName, &CanPlayColdDownSound))
        return nullptr;
    return playSoundCall(soundName, transform, volume, pitch);
}

Ref<AudioSource> SoundManager::PlaySoundColdDown(SoundName soundName, Ref<Node> transform, float volume, float pitch)
{
    return PlaySoundColdDown(soundName, transform, volume, pitch, PlayWithPosition(&SoundManager::PlaySound));
}

Ref<AudioSource> SoundManager::PlayUISoundColdDown(SoundName soundName, float volume, float pitch)
{
    return PlaySoundColdDown(soundName, volume, pitch, PlayWithoutPosition(&SoundManager::PlayUISound));
}

Ref<AudioSource> SoundManager::PlaySoundColdDownNoRepeat(SoundName soundName, Ref<Node> transform, float volume,
                                                         float pitch)
{
    return PlaySoundColdDown(soundName, transform, volume, pitch, PlayWithPosition(&SoundManager::PlaySoundNoRepeat));
}

Ref<AudioSource> SoundManager::PlayCharacterShoutColdDown(SoundName soundName, float volume, float pitch)
{
    return PlaySoundColdDown(soundName, volume, pitch, PlayWithoutPosition(&SoundManager::PlayCharacterShout));
}

bool SoundManager::hasLoadSFX()
{
    return Tables().hasLoadSFX;
}

// The caller gets the live table. Adding even an empty entry stops the loaders from reading that
// sound's files.
std::map<SoundName, std::vector<Ref<AudioClip>>>& SoundManager::sfxDic()
{
    return Tables().sfxDic;
}

std::map<SoundName, std::vector<Ref<AudioSource>>>& SoundManager::sourceDic()
{
    return Tables().sourceDic;
}

// Erasing an entry lets the sound's next play use any of its clips.
std::map<SoundName, std::string>& SoundManager::noRepeatDic()
{
    return Tables().noRepeatDic;
}

// Cool-downs are set up through this reference; the plays here update entries but add none.
std::map<SoundName, SoundManager::ColdDownSFXData>& SoundManager::coldDownDic()
{
    return Tables().coldDownDic;
}

Event<Ref<AudioSource>>& SoundManager::OnPlaySound()
{
    return Tables().onPlaySound;
}

Event<Ref<AudioSource>>& SoundManager::OnPlayUISound()
{
    return Tables().onPlayUISound;
}

// Raised for interface loops too, since PlayUILoopSound goes through PlayLoopSound.
Event<Ref<AudioSource>>& SoundManager::OnPlayLoopSound()
{
    return Tables().onPlayLoopSound;
}

} // namespace ringpath::game
