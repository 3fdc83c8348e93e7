#pragma once

#include "engine/core/Namespace.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct sf_private_tag;

namespace ringpath::engine {

/// One moment of sound, with 1 as full scale.
struct StereoSample {
    float left = 0;
    float right = 0;
};

/// An open mono or stereo file, decoded piece by piece.
class SoundFile {
public:
    /// Reads only the header. Throws `FormatError`.
    explicit SoundFile(const std::filesystem::path& path);

    int SampleRate() const { return sampleRate; }
    std::size_t SampleCount() const { return sampleCount; }

    /// Gives how many it read, which is 0 at the end.
    std::size_t Read(std::span<StereoSample> samples);
    void Seek(std::size_t sample);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    int sampleRate = 0;
    std::size_t sampleCount = 0;
    bool isMono = false;
};

} // namespace ringpath::engine
