#pragma once

#include "engine/audio/SoundFile.h"
#include "engine/scene/Asset.h"

#include <vector>

namespace ringpath::engine {

/// An ".ogg" or ".wav" file. Nothing is decoded until it is heard or `Decode` is called: then a short clip is kept in
/// memory, and a long one is streamed from its file.
class AudioClip : public Asset {
public:
    /// Silent, and over at once.
    AudioClip() = default;
    /// Throws when the file is no sound.
    explicit AudioClip(std::filesystem::path file);

    /// Stands in for a sound that is missing.
    static Ref<AudioClip> Placeholder();

    /// In seconds.
    float Length() const { return static_cast<float>(sampleCount) / static_cast<float>(sampleRate); }
    bool IsStreamed() const { return Length() > 3; }
    /// Keeps a short clip's samples in memory, so that its first hearing does not wait for them; nothing for a long
    /// clip or one decoded already. Throws when its file can no longer be read.
    void Decode() const;

private:
    friend class ClipReader;

    std::filesystem::path file;
    int sampleRate = 1;
    std::size_t sampleCount = 0;
    mutable std::shared_ptr<const std::vector<StereoSample>> decoded;

    RINGPATH_FIELDS(AudioClip, Asset)
};

} // namespace ringpath::engine
