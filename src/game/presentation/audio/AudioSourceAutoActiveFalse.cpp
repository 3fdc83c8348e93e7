/*
 * Looks up the node's audio source once and polls it on update; a node without a source is left
 * active.
 */
#include "game/presentation/audio/AudioSourceAutoActiveFalse.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

namespace ringpath::game {

RINGPATH_REGISTER(AudioSourceAutoActiveFalse)

void AudioSourceAutoActiveFalse::OnCreate()
{
    audioSource = GetNode()->Get<AudioSource>();
}

void AudioSourceAutoActiveFalse::OnUpdate()
{
    if (audioSource && !audioSource->IsPlaying())
        GetNode()->SetActive(false);
}

} // namespace ringpath::game
