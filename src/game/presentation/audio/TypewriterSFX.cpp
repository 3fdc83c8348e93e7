/*
 * Plays random key clicks through one kept source. The first call of singleton() creates the node
 * and runs Init, so PlayRandom finds its clips and source ready.
 */
#include "game/presentation/audio/TypewriterSFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "game/presentation/audio/AudioMixerManager.h"
#include "game/presentation/audio/SoundManager.h"

namespace ringpath::game {
namespace {

struct TypewriterSingleton {
    Ref<TypewriterSFX> instance;
};

} // namespace

RINGPATH_REGISTER(TypewriterSFX)

Ref<TypewriterSFX> TypewriterSFX::singleton()
{
    Ref<TypewriterSFX>& instance = Store::Get<TypewriterSingleton>().instance;
    if (!instance) {
        instance = Node::CreateKept<TypewriterSFX>("Typewriter SFX");
        instance->Init();
    }
    return instance;
}

void TypewriterSFX::Init()
{
    // File numbers start at 1 and are padded to three digits: k = 1 loads "keypress-001" into
    // clips[0], and k = 32 loads "keypress-032" into clips[31].
    for (int k = 1; k <= CLIP_COUNT; ++k)
        clips[k - 1] = SoundManager::LoadAhead(fmt::format("{}{:03}", CLIP_PATH, k));
    audioSource = GetNode()->Add<AudioSource>();
    audioSource->playOnEnable = false;
    audioSource->loop = false;
    audioSource->spatialBlend = 0;
    audioSource->SetGroup(AudioMixerManager::UISFXGroup());
}

void TypewriterSFX::PlayRandom()
{
    if (std::ranges::none_of(clips, [](const Ref<AudioClip>& clip) { return static_cast<bool>(clip); }))
        return;
    const Ref<AudioClip> clip = clips[Rng::Cosmetic().Next(CLIP_COUNT)];
    // With some clips missing, a pick can hit an empty entry; that key press is then silent.
    if (!clip)
        return;
    // Read at every press, so a changed volume setting applies from the next character.
    audioSource->volume = SoundManager::singleton()->soundVolume.value * 0.5f;
    audioSource->pitch = Rng::Cosmetic().Range(0.95f, 1.05f);
    audioSource->PlayOneShot(clip);
}

} // namespace ringpath::game
