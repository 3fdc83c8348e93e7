#pragma once

#include "engine/audio/output/ClipReader.h"

namespace ringpath::engine {

/// How a channel plays during one frame. Gains are factors.
struct ChannelSettings {
    float gain = 1;
    float trebleGain = 1;
    float pitch = 1;
    bool loop = false;
    bool isPaused = false;

    friend bool operator==(const ChannelSettings&, const ChannelSettings&) = default;
};

/// One OpenAL source, kept supplied with the next second or so of a clip.
class Channel : public Object {
public:
    Channel(const AudioClip& clip, double startSeconds);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() override;

    void Set(const ChannelSettings& newSettings);
    /// It falls silent at the end of the frame.
    void Stop() { isStopped = true; }
    /// Replaces what has been played, decoding into `scratch`. False when it has nothing more to play.
    bool Feed(std::span<StereoSample> scratch);

    bool HasLooped() const { return hasLooped; }
    /// Music and loops would be missed.
    bool IsExpendable() const { return isStopped || (!settings.loop && !reader.IsStreamed()); }

private:
    static constexpr int bufferCount = 8;

    void Apply() const;
    int Query(int property) const;
    std::size_t Decode(std::span<StereoSample> samples);

    ClipReader reader;
    ChannelSettings settings;
    unsigned source = 0;
    unsigned filter = 0;
    /// Queued in turn.
    std::array<unsigned, bufferCount> buffers{};
    int nextBuffer = 0;
    bool hasLooped = false;
    bool isStopped = false;
};

} // namespace ringpath::engine
