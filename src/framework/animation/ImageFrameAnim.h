#pragma once

#include "framework/animation/FrameAnimation.h"

namespace ringpath::engine {
class Image;
class Sprite;
} // namespace ringpath::engine

namespace ringpath::framework {

/// Flips through sprites on a user-interface image at a fixed rate, from the moment it is made. Its clock is the
/// animation's `playTime`, which every end sets back to 0, so that the next start begins at the first frame.
class ImageFrameAnim : public FrameAnimation {
public:
    /// `OnceDisable` hides the image at the end, when the animator controls its visibility.
    enum class RunningType { Loop = 0, OnceContinue = 1, OnceDisable = 2 };
    RINGPATH_NESTED_ENUM(RunningType, Loop, OnceContinue, OnceDisable)

    ImageFrameAnim();

    const std::vector<Ref<Sprite>>& spriteArray() const { return _spriteArray; }
    /// A new array is shown at once while playing.
    void SetSpriteArray(std::vector<Ref<Sprite>> sprites);
    /// Starting shows the image when the animator controls it; the first frame follows at the next step.
    void SetPlaying(bool play);
    float timer() const { return playTime; }

    void RefreshSpriteRightNow() { UpdateSpriteArray(); }
    /// One step of the frame's game time.
    void UpdateSpriteArray();
    void Clear() { _spriteArray.clear(); }
    /// A loop stops when it reaches the end of the pass that it is in now.
    void StopOnLoopEnd();

    int frameLength() const override { return static_cast<int>(_spriteArray.size()); }

    OptionalRef<Image> targetImage;
    RunningType runningType = RunningType::Loop;
    /// The animator shows the image at the start and hides it at the end.
    bool controlImageEnable = false;
    bool usePixelsPerUnit = false;
    /// The image takes each frame's size and pivot.
    bool autoSetSize = true;
    bool stopOnLoopEnd = false;

private:
    void OnUpdate() override;
    void RememberOrigin() override {}
    void Show(int index) override;
    void RaiseSwitch(int, int) override {}
    /// Stops and sets the clock back, hiding the image if asked.
    void Finish(bool hide);
    void FitToSprite(const Sprite& sprite);

    std::vector<Ref<Sprite>> _spriteArray;
    /// The frame number at which a loop told to stop at its end stops; -1 until the next step works it out.
    int loopEndFrame = -1;

    RINGPATH_FIELDS(ImageFrameAnim, FrameAnimation, targetImage, _spriteArray, runningType, controlImageEnable,
                    usePixelsPerUnit, autoSetSize, stopOnLoopEnd)
};

} // namespace ringpath::framework
