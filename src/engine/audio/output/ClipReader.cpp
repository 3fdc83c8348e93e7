/*
 * Reads a streamed clip through a file handle of its own, and any other from its decoded samples.
 * Each reader keeps its own position, so several can play one clip at once.
 */
#include "engine/audio/output/ClipReader.h"

namespace ringpath::engine {

ClipReader::ClipReader(const AudioClip& clip, double startSeconds) : sampleRate(clip.sampleRate)
{
    if (clip.IsStreamed())
        stream.emplace(clip.file);
    else
        clip.Decode();
    // A share in the samples, which keeps them alive as long as this reader.
    decoded = clip.decoded;
    if (startSeconds > 0)
        Seek(static_cast<std::size_t>(startSeconds * sampleRate));
}

std::size_t ClipReader::Read(std::span<StereoSample> samples)
{
    if (stream)
        return stream->Read(samples);
    const std::size_t count = std::min(samples.size(), decoded->size() - next);
    std::ranges::copy(std::span(*decoded).subspan(next, count), samples.begin());
    next += count;
    return count;
}

void ClipReader::Seek(std::size_t sample)
{
    if (stream)
        stream->Seek(sample);
    else
        next = std::min(sample, decoded->size());
}

} // namespace ringpath::engine
