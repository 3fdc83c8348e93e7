#include "framework/audio/StartLoopAudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

namespace ringpath::framework {

RINGPATH_REGISTER(StartLoopAudioPlayer)

Ref<AudioSource> StartLoopAudioPlayer::audioSource()
{
    if (!source)
        source = GetNode()->GetOrAdd<AudioSource>();
    return source;
}

void StartLoopAudioPlayer::Play()
{
    if (!current)
        return;
    const Ref<AudioSource> speaker = audioSource();
    speaker->loop = false;
    speaker->SetClip(current->start);
    speaker->Play();
    isPlaying = true;
}

void StartLoopAudioPlayer::OnUpdate()
{
    if (!isPlaying || !current)
        return;
    const Ref<AudioSource> speaker = audioSource();
    const bool isIntro = speaker->Clip() == current->start;
    const bool isEnding = isIntro && current->start && current->start->Length() - speaker->PlaybackTime() < handOver;
    if (!isEnding && speaker->IsPlaying())
        return;
    speaker->loop = true;
    speaker->SetClip(current->loop);
    speaker->Play();
}

} // namespace ringpath::framework
