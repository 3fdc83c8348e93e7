#pragma once

#include "engine/audio/output/Channel.h"

namespace ringpath::engine {

/// OpenAL's mixer with its channels, playing into a device or into memory. A limiter keeps the sum from clipping.
/// Only one may be open at a time.
class AudioOutput {
public:
    /// These give null when it cannot be opened.
    static std::unique_ptr<AudioOutput> OpenDevice();
    static std::unique_ptr<AudioOutput> OpenCapture(int sampleRate);
    ~AudioOutput();

    /// When all channels are busy, the oldest short sound gives way. None when there is no such sound, or when the
    /// clip cannot be decoded, which is logged once.
    Ref<Channel> Start(const AudioClip& clip, double startSeconds);
    /// Feeds the channels, and for a capture mixes that much time.
    void Update(float seconds);

    bool IsConnected() const;
    std::vector<StereoSample> TakeCaptured() { return std::exchange(captured, {}); }

private:
    struct Connection;

    AudioOutput(std::unique_ptr<Connection> connection, int captureRate);
    /// None without a connection.
    static std::unique_ptr<AudioOutput> Over(std::unique_ptr<Connection> connection, int captureRate);

    std::unique_ptr<Connection> connection;
    /// Oldest first.
    std::vector<std::unique_ptr<Channel>> channels;
    std::vector<StereoSample> scratch;
    /// 0 for a device.
    int captureRate;
    double samplesOwed = 0;
    std::vector<StereoSample> captured;
};

} // namespace ringpath::engine
