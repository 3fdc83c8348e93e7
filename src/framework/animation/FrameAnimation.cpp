/*
 * Turns elapsed time into frame numbers and tells subclasses when the frame changes. Playing sets
 * the offset to the starting frame and the time to zero; each step then advances the time, works
 * out the frame and compares it with the one shown before. Subclasses supply the frame count, the
 * display and the events.
 */
#include "framework/animation/FrameAnimation.h"

#include "engine/core/Math.h"

namespace ringpath::framework {

RINGPATH_REGISTER(FrameAnimation)

void FrameAnimation::SetSpeed(float value)
{
    // While paused the position stands at the pause, so that is the time the offset must make up for.
    if (playing)
        frameOffset += (paused ? pauseTime : playTime) * (speed - value);
    // At time 2, going from speed 10 to 15 moves the offset by -10, so the position stays at 20.
    speed = value;
}

void FrameAnimation::Pause()
{
    paused = true;
    pauseTime = playTime;
}

void FrameAnimation::Resume()
{
    paused = false;
    // Takes off what the clock gained during the pause: from time 2 to 5 at speed 10, the offset
    // drops by 30.
    frameOffset -= (playTime - pauseTime) * speed;
}

void FrameAnimation::ResetPlayback()
{
    frame = -1;
    framesToEnd = -1;
    playing = false;
    paused = false;
}

void FrameAnimation::Play()
{
    if (frameLength() == 0)
        return OnNothingToPlay();
    RememberOrigin();
    Show(0);
    OnStartedAt(0);
    // The first step switches to frame 0 once more, since nothing was shown before.
    lastFrame = -1;
    frame = 0;
    RaiseSwitch(-1, 0);
    Start(0);
}

void FrameAnimation::PlayAtFrame(int startFrame)
{
    if (frameLength() == 0)
        return OnNothingToPlay();
    Require(startFrame >= 0 && startFrame < frameLength(), "an animation can only start at one of its frames");
    RememberOrigin();
    Show(startFrame);
    OnStartedAt(startFrame);
    frame = startFrame;
    // Without this the next step finds a different last frame and announces the switch.
    if (!AnnouncesPlayAtFrame())
        lastFrame = startFrame;
    Start(startFrame);
}

void FrameAnimation::Start(int startFrame)
{
    playing = true;
    paused = false;
    frameOffset = static_cast<float>(startFrame);
    playTime = 0;
    endTime = std::numeric_limits<float>::max();
}

void FrameAnimation::Stop()
{
    playing = false;
    // The current frame is kept, so the listeners learn which one it stopped at.
    RaiseSwitch(frame, -1);
    OnStopped();
}

void FrameAnimation::End()
{
    playing = false;
    endTime = playTime;
    OnPassEnded();
}

int FrameAnimation::FrameAt(float position, bool loops) const
{
    const int count = frameLength();
    const int whole = TruncateToInt(position);
    if (loops) {
        // The remainder keeps the sign of the position: with 8 frames, -1 gives -1 and wraps to 7.
        const int wrapped = whole % count;
        return wrapped < 0 ? wrapped + count : wrapped;
    }
    // With 8 frames, 7.9 still shows frame 7, and 8 is past the end.
    return whole < count ? whole : -1;
}

FrameAnimation::Step FrameAnimation::AdvancePlayback(float delta, bool loops)
{
    // Time advances even while idle, as Resume and overTime count on it.
    playTime += delta;
    if (!playing || paused || frameLength() == 0)
        return Step::Idle;
    const int next = FrameAt(Position(), loops);
    if (next < 0)
        return Step::PassEnded;
    frame = next;
    return Step::Running;
}

void FrameAnimation::StepFrames(float delta, bool loops)
{
    const Step step = AdvancePlayback(delta, loops);
    if (step == Step::Idle)
        return;
    // The frame is unchanged at the end of a pass, so a switch follows only if that frame was not
    // yet shown.
    if (step == Step::PassEnded)
        End();
    if (frame != lastFrame) {
        Show(frame);
        RaiseSwitch(lastFrame, frame);
        OnStepSwitched(frame);
    }
    const auto count = static_cast<float>(frameLength());
    // With 8 frames, position 10.5 is 2.5 into its pass and leaves 5.5.
    framesToEnd = count - std::fmod(Position(), count);
    lastFrame = frame;
}

} // namespace ringpath::framework
