#pragma once

#include "engine/core/Event.h"
#include "framework/animation/FrameAnimation.h"
#include "framework/timing/TimeMode.h"

namespace ringpath::engine {
class Sprite;
class SpriteRenderer;
} // namespace ringpath::engine

namespace ringpath::framework {

/// Flips through sprites on a sprite renderer, raising `onSwitchFrame` at every change of frame and firing one-shot
/// functions bound to frame numbers.
class SpriteFrameAnim : public FrameAnimation {
public:
    /// `OnceReset` gives the renderer back the sprite that it had before playing.
    enum class RunningType { Loop = 0, OnceContinue = 1, OnceReset = 2 };
    RINGPATH_NESTED_ENUM(RunningType, Loop, OnceContinue, OnceReset)
    using FrameFunc = Callback<void(Ref<SpriteFrameAnim>)>;

    SpriteFrameAnim() : FrameAnimation(12) {}

    /// Drops every frame function.
    void Init(RunningType type, std::vector<Ref<Sprite>> sprites);
    void InitByInspector() { Init(runningType, spriteArray); }
    /// Moves the position by `count` frames; the sprite follows at the next step. A single pass is not ended here.
    void JumpFrame(float count);
    /// Fires once, when the animation next reaches frame `index`; before the first `Init` it is dropped.
    void AddFrameFunc(int index, FrameFunc func);
    void SetTargetSpriteRender(Ref<SpriteRenderer> renderer) { targetSpriteRender = renderer; }

    int frameLength() const override { return static_cast<int>(spriteArray.size()); }

    RunningType runningType = RunningType::Loop;
    OptionalRef<SpriteRenderer> targetSpriteRender;
    std::vector<Ref<Sprite>> spriteArray;
    bool autoRun = false;
    /// Plays from the start whenever the component is switched on.
    bool OnEnableAutoRePlay = false;
    TimeMode::UpdateMode timeMode = TimeMode::UpdateMode::GameTime;

    /// When a single pass ends, and when there is nothing to play.
    Callback<void()> endCallBack;
    /// The frame left and the frame shown; -1 for none.
    Event<int, int, Ref<SpriteFrameAnim>> onSwitchFrame;
    Event<> onStop;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnNothingToPlay() override;
    void RememberOrigin() override;
    void Show(int index) override;
    void OnStartedAt(int index) override { Fire(index); }
    void RaiseSwitch(int last, int current) override { onSwitchFrame(last, current, this); }
    void OnStopped() override { onStop(); }
    void OnPassEnded() override;
    void OnStepSwitched(int current) override;
    /// Calls the function of that frame and forgets it.
    void Fire(int index);

    OptionalRef<Sprite> originSprite;
    std::vector<FrameFunc> frameFunc;

    RINGPATH_FIELDS(SpriteFrameAnim, FrameAnimation, runningType, targetSpriteRender, spriteArray, autoRun,
                    OnEnableAutoRePlay, timeMode)
};

} // namespace ringpath::framework
