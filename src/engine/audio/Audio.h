#pragma once

#include "engine/audio/SoundFile.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"

namespace ringpath::engine {

class AudioOutput;
class AudioSource;

/// Runs the audio sources and chooses where their sound goes. After a launch it goes nowhere and nothing is opened,
/// yet sources play and end just as they would if they were heard.
class Audio : public Object {
public:
    static constexpr int captureRate = 48000;

    /// Plays through the system's sound device. Without one it logs a line, gives false, and the game is silent.
    static bool OpenDevice();
    /// From now on mixes each frame's unscaled time into memory, for `TakeCaptured`.
    static void StartCapture();
    /// What was mixed since the last call.
    static std::vector<StereoSample> TakeCaptured();

    /// Where sources with a spatial blend are heard from; with none, the world's origin.
    static void SetListener(Ref<Node> node) { Get().listener = node; }

private:
    friend Store;
    friend AudioSource;

    Audio();
    ~Audio() override;

    static Audio& Get() { return Store::Get<Audio>(); }
    void Update();

    /// The active ones.
    std::vector<AudioSource*> sources;
    Ref<Node> listener;
    std::unique_ptr<AudioOutput> output;
};

} // namespace ringpath::engine
