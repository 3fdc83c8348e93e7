/*
 * Streams a clip through one OpenAL source by means of a ring of buffers. `Feed` takes back the
 * buffers that have been played, refills them from the reader and sets the source going when it
 * has sound queued but is not playing. `Set` passes gain, treble and pitch on to OpenAL, while
 * looping, pausing and stopping are carried out in `Feed`.
 */
#include "engine/audio/output/Channel.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace ringpath::engine {
namespace {

/// Leaves room for a mixer that amplifies.
constexpr float greatestGain = 10;

} // namespace

// The reader is built first: if it throws, no source, buffer or filter has been made that would
// need deleting.
Channel::Channel(const AudioClip& clip, double startSeconds) : reader(clip, startSeconds)
{
    alGenSources(1, &source);
    alGenBuffers(bufferCount, buffers.data());
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    // Left stays left and keeps its level, with no virtual speakers in between.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source, AL_MAX_GAIN, greatestGain);
    Apply();
}

Channel::~Channel()
{
    // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
    // one.
    alDeleteSources(1, &source);
    alDeleteBuffers(bufferCount, buffers.data());
    alDeleteFilters(1, &filter);
}

void Channel::Set(const ChannelSettings& newSettings)
{
    // Stores the new settings and compares the old ones, so an unchanged frame makes no calls to
    // OpenAL.
    if (std::exchange(settings, newSettings) != newSettings)
        Apply();
}

void Channel::Apply() const
{
    alSourcef(source, AL_GAIN, std::min(settings.gain, greatestGain));
    alSourcef(source, AL_PITCH, settings.pitch);
    alFilterf(filter, AL_LOWPASS_GAINHF, settings.trebleGain);
    // A source copies the filter's values when it is attached, so it has to be attached again
    // after each change.
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(filter));
}

bool Channel::Feed(std::span<StereoSample> scratch)
{
    if (isStopped)
        return false;

    // Asked first: were it to run dry after its buffers were counted, starting it again would repeat them.
    const bool isSounding = Query(AL_SOURCE_STATE) == AL_PLAYING;
    // A pitch of 0 counts as a pause. The queue is kept, so a later `Feed` goes on from the same
    // place.
    if (settings.isPaused || settings.pitch == 0) {
        if (isSounding)
            alSourcePause(source);
        return true;
    }

    std::array<ALuint, bufferCount> played{};
    // Buffers come back in the order they were queued, so `nextBuffer` is the one that has been
    // free the longest.
    alSourceUnqueueBuffers(source, Query(AL_BUFFERS_PROCESSED), played.data());
    int queued = Query(AL_BUFFERS_QUEUED);
    for (; queued < bufferCount; ++queued) {
        const auto samples = scratch.first(Decode(scratch));
        if (samples.empty())
            break;
        alBufferData(buffers[nextBuffer], AL_FORMAT_STEREO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), reader.SampleRate());
        alSourceQueueBuffers(source, 1, &buffers[nextBuffer]);
        nextBuffer = (nextBuffer + 1) % bufferCount;
    }
    // Covers the first start, the end of a pause and a source that ran dry.
    if (queued > 0 && !isSounding)
        alSourcePlay(source);
    return queued > 0;
}

std::size_t Channel::Decode(std::span<StereoSample> samples)
{
    // One buffer can hold several rounds of a short loop: with 8192 samples to fill, a clip of
    // 3000 gives 3000, 3000 and 2192, and the next call goes on from there. Without the check for
    // 0, an empty clip would loop here forever.
    std::size_t filled = reader.Read(samples);
    while (settings.loop && filled < samples.size()) {
        reader.Seek(0);
        hasLooped = true;
        const std::size_t count = reader.Read(samples.subspan(filled));
        if (count == 0)
            break;
        filled += count;
    }
    return filled;
}

int Channel::Query(int property) const
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace ringpath::engine
