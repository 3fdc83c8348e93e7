#pragma once

#include "framework/component/QorBehaviour.h"

namespace ringpath::framework {

/// How a frame-by-frame animation goes on from its last frame: it starts over, it stays there, or it ends (giving its
/// target back what it showed before, or hiding it).
enum class FrameRunning { Loop = 0, OnceContinue = 1, OnceEnd = 2 };

/// The clock of a frame-by-frame animation, shared by the image, mesh and sprite animators: where it stands in its
/// frames, its rate, its pauses and the end of a single pass. The position is `frameOffset` + `playTime` × `speed`;
/// jumps, pauses and speed changes move the offset so that the position never leaps.
class FrameAnimation : public QorBehaviour {
public:
    float Speed() const { return speed; }
    /// Keeps the frame where it is, also while paused, and changes the rate from now on.
    void SetSpeed(float value);

    bool isPlaying() const { return playing; }
    bool isPause() const { return paused; }
    /// -1 before it plays.
    int currentFrame() const { return frame; }
    /// Frames left to the end of the current pass; -1 before it plays.
    float frameToEnd() const { return framesToEnd; }
    float lastPauseTime() const { return pauseTime; }
    /// Since a single pass ended; hugely negative while it runs.
    float overTime() const { return playTime - endTime; }

    /// From frame 0. With no frames it only tells the subclass.
    void Play();
    /// `startFrame` must lie within the frames. Raises no switch itself; see `AnnouncesPlayAtFrame`.
    void PlayAtFrame(int startFrame);
    /// Raises a switch to frame -1.
    void Stop();
    /// Time runs on while paused, and the position stands still.
    void Pause();
    void Resume();
    void JumpToNextFrame() { frameOffset += 1; }

    virtual int frameLength() const = 0;

protected:
    explicit FrameAnimation(float speed) : speed(speed) {}

    /// Before the first play: no frame shown, not playing.
    void ResetPlayback();
    /// Ends a single pass now.
    void End();

    /// Runs the clock on by `delta` and, while it plays, moves `currentFrame` to the position, showing and announcing a
    /// change. A single pass that has run out keeps its last frame and ends.
    void StepFrames(float delta, bool loops);

    /// Whether the step after `PlayAtFrame` announces the switch to its frame, from the frame last shown; otherwise
    /// that frame counts as shown already, and the step announces nothing (nor fires anything before it).
    virtual bool AnnouncesPlayAtFrame() const { return false; }
    virtual void OnNothingToPlay() {}
    /// Remembers what the target shows before playing, to give it back at the end of a resetting pass.
    virtual void RememberOrigin() = 0;
    virtual void Show(int index) = 0;
    /// When the animation reaches a frame by playing from it.
    virtual void OnStartedAt(int) {}
    virtual void RaiseSwitch(int last, int current) = 0;
    virtual void OnStopped() {}
    virtual void OnPassEnded() {}
    /// After the switch of one step to `current`, from `lastFrame`.
    virtual void OnStepSwitched(int) {}

    float Position() const { return frameOffset + playTime * speed; }
    /// The frame at a position: wrapped for a loop, -1 for a single pass beyond its end.
    int FrameAt(float position, bool loops) const;

    float frameOffset = 0;
    float speed;
    float playTime = -1;
    float endTime = std::numeric_limits<float>::max();
    bool playing = false;
    bool paused = false;
    int frame = -1;
    float framesToEnd = -1;
    float pauseTime = 0;
    /// The frame shown at the previous step.
    int lastFrame = -1;

private:
    enum class Step { Idle, Running, PassEnded };

    void Start(int startFrame);
    /// Moves the clock, and the frame while it plays.
    Step AdvancePlayback(float delta, bool loops);

    RINGPATH_FIELDS(FrameAnimation, QorBehaviour, speed)
};

} // namespace ringpath::framework
