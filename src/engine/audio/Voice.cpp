#include "engine/audio/Voice.h"

#include "engine/audio/output/AudioOutput.h"

namespace ringpath::engine {

bool Voice::Advance(float seconds, ChannelSettings settings, AudioOutput* output)
{
    const auto length = static_cast<double>(clip->Length());
    if (length == 0)
        return settings.loop;

    if (output && !std::exchange(hasAskedForChannel, true))
        channel = output->Start(*clip, position);
    settings.gain *= volume;
    if (channel)
        channel->Set(settings);
    if (settings.isPaused)
        return true;

    position += static_cast<double>(seconds * settings.pitch);
    if (settings.loop)
        position = std::fmod(position, length);
    if (position < length)
        return true;

    // A device runs a little behind, so the channel is left to ring out, unless it has been fed another round.
    if (channel && channel->HasLooped())
        Silence();
    return false;
}

void Voice::Silence()
{
    if (channel)
        channel->Stop();
}

} // namespace ringpath::engine
