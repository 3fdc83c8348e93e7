/*
 * Opens a sound file with libsndfile and hands out its samples as stereo floats, whether it is
 * mono or stereo. The constructor settles rate, length and channel count once. From then on the
 * reading position lives in the library's handle, where `Read` moves it on and `Seek` sets it.
 */
#include "engine/audio/SoundFile.h"

#include "engine/core/Error.h"

#include <fmt/format.h>
#include <sndfile.h>

namespace ringpath::engine {

SoundFile::SoundFile(const std::filesystem::path& path) : file(nullptr, &sf_close)
{
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file)
        throw FormatError(fmt::format("cannot be read as a sound: {}", sf_strerror(nullptr)));
    if (info.channels > 2)
        throw FormatError("is neither mono nor stereo");
    if (info.frames == SF_COUNT_MAX)
        throw FormatError("is cut short");
    sampleRate = info.samplerate;
    sampleCount = static_cast<std::size_t>(info.frames);
    isMono = info.channels == 1;
}

std::size_t SoundFile::Read(std::span<StereoSample> samples)
{
    // A mono file first fills only the front half of this memory: three frames arrive as a, b, c
    // and end as aa, bb, cc.
    auto* values = reinterpret_cast<float*>(samples.data());
    const auto count = static_cast<std::size_t>(sf_readf_float(file.get(), values, std::ssize(samples)));
    // Backwards, so that no value is overwritten before it has been spread to both sides.
    for (std::size_t i = count; isMono && i-- > 0;)
        samples[i] = {values[i], values[i]};
    return count;
}

void SoundFile::Seek(std::size_t sample)
{
    sf_seek(file.get(), static_cast<sf_count_t>(sample), SEEK_SET);
}

} // namespace ringpath::engine
