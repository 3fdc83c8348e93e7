/*
 * Opens an OpenAL context on the default device, or on a loopback device that renders into memory,
 * and owns the channels that play in it. `Start` adds a channel; each `Update` feeds them all,
 * drops those with nothing left and, for a capture, renders the samples that the elapsed time
 * calls for. The channels are declared after the connection and so destroyed before it, while
 * their context is still there to delete their sources in.
 */
#include "engine/audio/output/AudioOutput.h"

#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace ringpath::engine {
namespace {

constexpr int mostChannels = 64;
/// A channel's buffers together outlast the longest frame at the highest pitch.
constexpr std::size_t samplesPerBuffer = 8192;

/// While it lives, nothing reaches the standard error stream, where the sound libraries list each device that fails.
class HushedErrors {
public:
    // The duplicate is what the destructor puts back. Should it fail, nothing is redirected, since
    // there would be no way to undo it.
    HushedErrors() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0))
    {
        if (const int sink = original >= 0 ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1; sink >= 0) {
            dup2(sink, STDERR_FILENO);
            close(sink);
        }
    }
    HushedErrors(const HushedErrors&) = delete;
    HushedErrors& operator=(const HushedErrors&) = delete;
    ~HushedErrors()
    {
        if (original >= 0) {
            dup2(original, STDERR_FILENO);
            close(original);
        }
    }

private:
    int original;
};

} // namespace

// Owns a device together with its context, which stays the current one until this is destroyed.
struct AudioOutput::Connection {
    /// Takes over the device. Null when that is null or cannot be used.
    static std::unique_ptr<Connection> To(ALCdevice* device, std::vector<ALCint> attributes)
    {
        if (!device)
            return nullptr;
        // The closing 0 ends the list for OpenAL, so callers pass bare pairs without one.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        // Made even around a null context, so that the early return below still closes the device.
        auto connection = std::make_unique<Connection>(device, alcCreateContext(device, attributes.data()));
        if (!connection->context || !alcMakeContextCurrent(connection->context))
            return nullptr;
        return connection;
    }

    Connection(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection()
    {
        // The order matters: a context is released before it is destroyed, and a device is closed
        // only after its context has gone.
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

AudioOutput::AudioOutput(std::unique_ptr<Connection> connection, int captureRate)
    : connection(std::move(connection)), scratch(samplesPerBuffer), captureRate(captureRate)
{}

AudioOutput::~AudioOutput() = default;

std::unique_ptr<AudioOutput> AudioOutput::Over(std::unique_ptr<Connection> connection, int captureRate)
{
    if (!connection)
        return nullptr;
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(connection), captureRate));
}

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice()
{
    const HushedErrors hushed;
    auto connection = Connection::To(alcOpenDevice(nullptr), {});
    return Over(std::move(connection), 0);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenCapture(int sampleRate)
{
    const HushedErrors hushed;
    auto connection = Connection::To(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
    return Over(std::move(connection), sampleRate);
}

Ref<Channel> AudioOutput::Start(const AudioClip& clip, double startSeconds)
{
    if (channels.size() >= mostChannels) {
        // New channels go to the back and erasing keeps the order, so the first match is the
        // oldest.
        const auto oldest = std::ranges::find_if(channels, &Channel::IsExpendable);
        if (oldest == channels.end())
            return nullptr;
        channels.erase(oldest);
    }
    try {
        // The vector may move its pointers when it grows, but the channel itself stays put, so the
        // reference given out holds until the channel is erased. A clip that fails throws before
        // anything is added.
        return channels.emplace_back(std::make_unique<Channel>(clip, startSeconds)).get();
    } catch (const FormatError& error) {
        Log::ErrorOnce(fmt::format("{}: {}", clip.Path(), error.what()));
        return nullptr;
    }
}

void AudioOutput::Update(float seconds)
{
    // Feeding comes before rendering, so that a capture hears the buffers queued in this same
    // update.
    for (auto channel = channels.begin(); channel != channels.end();)
        channel = (*channel)->Feed(scratch) ? channel + 1 : channels.erase(channel);

    // Carries the fraction of a sample over to later frames. At 44100 Hz a frame of 1/64 s owes
    // 689.0625: 689 are rendered, and the remainders add up to a 690th in the sixteenth frame. For
    // a device the rate is 0, so nothing is ever rendered here.
    samplesOwed += static_cast<double>(seconds) * captureRate;
    if (const auto count = static_cast<ALCsizei>(samplesOwed); count > 0) {
        samplesOwed -= count;
        captured.resize(captured.size() + static_cast<std::size_t>(count));
        alcRenderSamplesSOFT(connection->device, std::to_address(captured.end() - count), count);
    }
}

bool AudioOutput::IsConnected() const
{
    // Starts as true, so a query that leaves it untouched counts as connected.
    ALCint isConnected = ALC_TRUE;
    alcGetIntegerv(connection->device, ALC_CONNECTED, 1, &isConnected);
    return isConnected != ALC_FALSE;
}

} // namespace ringpath::engine
