#pragma once

#include "engine/audio/AudioClip.h"

namespace ringpath::engine {

/// A place in a clip from which its samples are read in turn, whether they lie in memory or in its file.
class ClipReader {
public:
    /// Throws when the clip's file can no longer be read.
    ClipReader(const AudioClip& clip, double startSeconds);

    int SampleRate() const { return sampleRate; }
    bool IsStreamed() const { return stream.has_value(); }
    /// Gives how many it read, which is 0 at the end.
    std::size_t Read(std::span<StereoSample> samples);
    void Seek(std::size_t sample);

private:
    int sampleRate;
    std::optional<SoundFile> stream;
    std::shared_ptr<const std::vector<StereoSample>> decoded;
    std::size_t next = 0;
};

} // namespace ringpath::engine
