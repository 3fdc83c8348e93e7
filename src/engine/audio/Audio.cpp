/*
 * Advances the active sources in the audio phase of each frame and hands them the current output,
 * or null when there is none. There is one output at a time, which opening a device or starting a
 * capture replaces. A lost device is dropped before the sources advance, so they carry on in
 * silence within the same frame.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/output/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace ringpath::engine {

Audio::Audio()
{
    FrameLoop::On(Phase::Audio).Add(this, &Audio::Update);
}

// Defined here because the header only declares `AudioOutput`, and destroying the `unique_ptr`
// needs the complete type.
Audio::~Audio() = default;

bool Audio::OpenDevice()
{
    auto& output = Get().output;
    // Assignment alone would build the new output while the old one still existed.
    output.reset();
    output = AudioOutput::OpenDevice();
    if (!output)
        Log::Info("There is no sound device, so the game is silent.");
    return output != nullptr;
}

void Audio::StartCapture()
{
    auto& output = Get().output;
    output.reset();
    output = AudioOutput::OpenCapture(captureRate);
    Require(output != nullptr, "sound cannot be captured");
}

std::vector<StereoSample> Audio::TakeCaptured()
{
    Require(Get().output != nullptr, "sound is not being captured");
    return Get().output->TakeCaptured();
}

void Audio::Update()
{
    if (output && !output->IsConnected()) {
        output.reset();
        Log::Info("The sound device is gone, so the game is silent.");
    }
    const Vector3 ear = listener ? listener->Position() : Vector3();
    for (AudioSource* source : sources)
        source->Advance(Time::UnscaledDelta(), ear, output.get());
    if (output)
        output->Update(Time::UnscaledDelta());
}

} // namespace ringpath::engine
