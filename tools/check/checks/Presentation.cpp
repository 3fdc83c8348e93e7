#include "check/Check.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Enum.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "game/presentation/audio/AudioMixerManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/audio/TypewriterSFX.h"
#include "game/presentation/effects/GraphicEffect.h"
#include "game/presentation/effects/GraphicEffectManager.h"

#include <set>

namespace ringpath::check {
namespace {

using namespace game;

// The music manager plays these for the title and other scenes, the base, and the first map.
constexpr std::array musicNames{"Default", "Building", "云杉原野"};
constexpr float shortestMusic = 60;
// Where the effects' manager finds their templates.
constexpr std::string_view effectLibrary = "PrefabLibrary/GraphicEffect";

void Fault(std::string_view place, std::string_view complaint)
{
    Log::Error("{}: {}", place, complaint);
}

std::string ClipPath(SoundName soundName, int index)
{
    return fmt::format("SFX/{}_{}", soundName, index);
}

} // namespace

/// The sound manager loads a sound's clips from _0 up to the first missing number, so a clip after a gap is never
/// heard, and a sound without _0 is silent.
RINGPATH_CHECK(EverySoundHasItsClips)
{
    const std::vector<std::string> listed = Resources::List("SFX");
    for (const SoundName soundName : EnumValues<SoundName>()) {
        if (soundName == SoundName::Null)
            continue;
        std::set<std::string> loaded;
        for (int index = 0; Resources::Exists(ClipPath(soundName, index)); ++index)
            loaded.insert(Text::ToLower(ClipPath(soundName, index)));
        if (loaded.empty())
            Fault(ClipPath(soundName, 0), fmt::format("there is no such clip, so {} is silent", soundName));
        const std::string prefix = Text::ToLower(fmt::format("SFX/{}_", soundName));
        for (const std::string& path : listed) {
            const std::string lower = Text::ToLower(path);
            if (lower.starts_with(prefix) && ParseInt(lower.substr(prefix.size())) && !loaded.contains(lower))
                Fault(path, fmt::format("it is never played, since the clips of {} are numbered from _0 without gaps",
                                        soundName));
        }
    }
}

/// The typewriter's key presses, each of which it loads as a clip.
RINGPATH_CHECK(EveryKeyPressIsThere)
{
    const std::array<Ref<AudioClip>, TypewriterSFX::CLIP_COUNT>& clips = TypewriterSFX::singleton()->clips;
    for (int index = 0; index < std::ssize(clips); ++index)
        if (!clips[index])
            Fault(fmt::format("{}{:03}", TypewriterSFX::CLIP_PATH, index + 1), "there is no such key press");
}

/// A piece plays again after every pause, so it runs for a minute at least.
RINGPATH_CHECK(EveryPieceOfMusicIsThere)
{
    for (const char* name : musicNames) {
        const std::string path = fmt::format("SFX/BGM/{}", name);
        const Ref<AudioClip> clip = Resources::Exists(path) ? Resources::Load<AudioClip>(path) : nullptr;
        if (!clip)
            Fault(path, "there is no such music");
        else if (clip->Length() < shortestMusic)
            Fault(path, fmt::format("it lasts {:.0f} s, and a piece of music at least {:.0f} s", clip->Length(),
                                    shortestMusic));
    }
}

/// The mixers as the game sets them up: their paths and groups, the "volume" that mutes, and each snapshot. Every
/// step runs alone, so that one fault hides no other.
RINGPATH_CHECK(EveryMixerHasWhatTheGameAsks)
{
    Guarded(nullptr, &AudioMixerManager::Init);
    for (const bool enable : {true, false}) {
        Guarded(nullptr, [enable] { AudioMixerManager::BGMEnable(enable); });
        Guarded(nullptr, [enable] { AudioMixerManager::SFXEnable(enable); });
    }
    for (void (*change)(bool, float) :
         {&AudioMixerManager::ChangeSnapshotToPause, &AudioMixerManager::ChangeSnapshotToBill,
          &AudioMixerManager::ChangeSnapshotToDefault})
        Guarded(nullptr, [change] { change(false, 0); });
}

/// The manager reports each kind that its library lacks; a ring needs room for at least one effect.
RINGPATH_CHECK(EveryGraphicEffectHasItsTemplate)
{
    const Task loading = GraphicEffectManager::LoadPrefabs();
    for (const GraphicEffectName name : EnumValues<GraphicEffectName>())
        if (const Ref<Node> prefab = GraphicEffectManager::GetPrefab(name))
            if (const int size = prefab->Get<GraphicEffect>()->poolMaxSize; size < 1)
                Fault(fmt::format("{} {}", effectLibrary, name),
                      fmt::format("its poolMaxSize is {}, and a ring holds at least one effect", size));
    loading.Cancel();
}

} // namespace ringpath::check
