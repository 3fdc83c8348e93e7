/*
 * A clip takes only the sample rate and count from its file when it is imported; the samples of a
 * short one are read at its first `Decode` and then shared as constant data. One silent clip, made
 * on first request, serves for every missing sound.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Store.h"
#include "engine/scene/Resources.h"

namespace ringpath::engine {
namespace {

std::unique_ptr<Asset> ImportClip(const std::filesystem::path& file)
{
    return std::make_unique<AudioClip>(file);
}

struct SilentClip {
    Ref<AudioClip> clip = Resources::Adopt(std::make_unique<AudioClip>(), "(missing sound)");
};

} // namespace

RINGPATH_REGISTER(AudioClip)
RINGPATH_IMPORTER(".ogg", &ImportClip)
RINGPATH_IMPORTER(".wav", &ImportClip)

AudioClip::AudioClip(std::filesystem::path file) : file(std::move(file))
{
    const SoundFile header(this->file);
    sampleRate = header.SampleRate();
    sampleCount = header.SampleCount();
}

void AudioClip::Decode() const
{
    if (IsStreamed() || decoded)
        return;
    std::vector<StereoSample> samples(sampleCount);
    // Cut to what was really read, so a file that ends early gets no silent tail: 900 samples read
    // out of 1000 leave 900.
    samples.resize(SoundFile(file).Read(samples));
    decoded = std::make_shared<const std::vector<StereoSample>>(std::move(samples));
}

Ref<AudioClip> AudioClip::Placeholder()
{
    return Store::Get<SilentClip>().clip;
}

} // namespace ringpath::engine
