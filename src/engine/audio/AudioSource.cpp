/*
 * Plays one voice for the clip and any number of one-shots beside it, all sharing the source's
 * volume, pitch and pause. While enabled, the source is in the list that `Audio` advances; each
 * advance computes the settings once, passes them to the voices and removes those that have ended.
 * Disabling stops everything, so nothing resumes by itself when the source is enabled again.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace ringpath::engine {
namespace {

constexpr float highestPitch = 3;

float GainOf(float decibels)
{
    // Every 20 dB is a factor of ten: -20 gives 0.1 and 20 gives 10. At -80 the formula would
    // still give 0.0001, so mute is cut to a true 0.
    return decibels > AudioLevels::mute ? std::pow(10.0f, decibels / 20) : 0;
}

} // namespace

RINGPATH_REGISTER(AudioSource)

void AudioSource::SetClip(Ref<AudioClip> newClip)
{
    // Setting the same clip again lets it play on.
    if (newClip != Clip())
        StopClip();
    clip = newClip;
}

void AudioSource::SetGroup(Ref<AudioGroup> group)
{
    output = group ? AudioRoute{group->Mixer(), group->Name(), group} : AudioRoute();
}

void AudioSource::Play()
{
    if (!MayPlay())
        return;
    // After a pause the voice goes on from where it was; otherwise the clip starts afresh, even if
    // it is playing. The flag is cleared even without a clip, so paused one-shots go on too.
    const bool wasPaused = std::exchange(isPaused, false);
    if (!clip || (wasPaused && voice))
        return;
    StopClip();
    voice.emplace(clip, 1.0f);
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot, float volumeScale)
{
    if (!shot || !MayPlay())
        return;
    // The pause is shared, so a new one-shot also sets a paused clip going again.
    isPaused = false;
    oneShots.emplace_back(shot, Clamp01(volumeScale));
}

void AudioSource::Stop()
{
    StopClip();
    for (Voice& shot : oneShots)
        shot.Silence();
    oneShots.clear();
    isPaused = false;
}

void AudioSource::StopClip()
{
    if (voice)
        voice->Silence();
    voice.reset();
}

bool AudioSource::MayPlay() const
{
    // Not `IsActive`, which is still false while its node's components are being created and enabled.
    const bool isOn = IsEnabled() && GetNode()->IsActive() && !IsDestroyed();
    if (!isOn)
        Log::Warning("{} is switched off and cannot play", DebugName());
    return isOn;
}

void AudioSource::OnEnable()
{
    Audio::Get().sources.push_back(this);
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
    std::erase(Audio::Get().sources, this);
}

void AudioSource::Advance(float seconds, Vector3 listener, AudioOutput* device)
{
    if (!voice && oneShots.empty())
        return;
    ChannelSettings settings = SettingsFor(listener);
    if (voice && !voice->Advance(seconds, settings, device))
        voice.reset();

    // One-shots take the clip's settings except for the loop, which would keep them from ending.
    settings.loop = false;
    // `erase` already gives the next element, so the iterator steps on only past a voice that is
    // kept.
    for (auto shot = oneShots.begin(); shot != oneShots.end();)
        shot = shot->Advance(seconds, settings, device) ? shot + 1 : oneShots.erase(shot);
}

ChannelSettings AudioSource::SettingsFor(Vector3 listener) const
{
    const AudioLevels levels = Group() ? Group()->TotalLevels() : AudioLevels();
    // Nothing gets louder within a distance of 1, and 0 is never divided by. At a distance of 4
    // the factor is 0.25 for a spatial blend of 1, and 0.625 for a blend of 0.5.
    const float distance = std::max(1.0f, glm::distance(GetNode()->Position(), listener));
    return {.gain = Clamp01(volume) * GainOf(levels.volume) * Lerp(1, 1 / distance, spatialBlend),
            .trebleGain = Clamp01(GainOf(levels.treble)),
            .pitch = Clamp(pitch, 0, highestPitch),
            .loop = loop,
            .isPaused = isPaused};
}

} // namespace ringpath::engine
