/*
 * Plays a list of sprites on a UI image, advancing the inherited clock in its own update instead
 * of through StepFrames. An update runs only while it is playing, not paused and the image is
 * enabled. It moves the time, picks the sprite, and finishes when a single pass runs out or a
 * requested loop end is reached. Finishing resets the clock, so the next run begins at frame 0.
 */
#include "framework/animation/ImageFrameAnim.h"

#include "engine/core/Math.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace ringpath::framework {

RINGPATH_REGISTER(ImageFrameAnim)

ImageFrameAnim::ImageFrameAnim() : FrameAnimation(16)
{
    // It counts as playing from construction, so sprites and an enabled image are enough to start
    // it.
    playing = true;
    playTime = 0;
    frameOffset = 0;
}

void ImageFrameAnim::SetSpriteArray(std::vector<Ref<Sprite>> sprites)
{
    if (sprites == _spriteArray)
        return;
    _spriteArray = std::move(sprites);
    // The new list shows at once, at the position already reached, without waiting for an update.
    if (playing && targetImage) {
        targetImage->SetEnabled(true);
        UpdateSpriteArray();
    }
}

void ImageFrameAnim::SetPlaying(bool play)
{
    if (play == playing)
        return;
    // The clock is left alone, so playing goes on from where it was halted.
    playing = play;
    if (play && !_spriteArray.empty() && controlImageEnable && targetImage)
        targetImage->SetEnabled(true);
}

void ImageFrameAnim::StopOnLoopEnd()
{
    stopOnLoopEnd = true;
    // The next update works out the end from the position: with 8 frames, 10 gives (1 + 1) * 8 =
    // 16.
    loopEndFrame = -1;
}

void ImageFrameAnim::OnUpdate()
{
    if (playing && !paused && targetImage && targetImage->IsEnabled())
        UpdateSpriteArray();
}

void ImageFrameAnim::UpdateSpriteArray()
{
    const int count = frameLength();
    if (count == 0 || !targetImage)
        return;
    // The end of a loop is the end of the pass that it was in when it was told to stop: later passes are not cut short.
    if (runningType == RunningType::Loop && stopOnLoopEnd && loopEndFrame < 0)
        loopEndFrame = (TruncateToInt(Position()) / count + 1) * count;

    playTime += Time::Delta();
    const int number = TruncateToInt(Position());
    // Returning before the sprite is set leaves the last one shown; OnceDisable may also hide the
    // image.
    if (runningType != RunningType::Loop && number >= count)
        return Finish(runningType == RunningType::OnceDisable);

    // The offset can make the position negative, and such a position shows frame 0.
    frame = std::max(number, 0) % count;
    targetImage->SetSprite(_spriteArray[frame]);
    if (runningType == RunningType::Loop && stopOnLoopEnd && number >= loopEndFrame)
        Finish(true);
    else if (autoSetSize && _spriteArray[frame])
        FitToSprite(*_spriteArray[frame]);
}

void ImageFrameAnim::Finish(bool hide)
{
    playing = false;
    // The clock starts over whole: jumps and speed changes of the last run leave no offset behind.
    playTime = 0;
    frameOffset = 0;
    loopEndFrame = -1;
    if (hide && controlImageEnable && targetImage)
        targetImage->SetEnabled(false);
}

void ImageFrameAnim::Show(int index)
{
    if (!targetImage)
        return;
    targetImage->SetSprite(_spriteArray[index]);
    // An empty entry clears nothing of the size: the rectangle stays as the previous sprite left
    // it.
    if (autoSetSize && _spriteArray[index])
        FitToSprite(*_spriteArray[index]);
}

void ImageFrameAnim::FitToSprite(const Sprite& sprite)
{
    const Vector2 size = sprite.Size();
    const Ref<RectTransform> rect = targetImage->GetRectTransform();
    // The rectangle's pivot is a fraction of its size: (32, 16) in a 64 by 64 sprite gives (0.5,
    // 0.25).
    rect->SetPivot(sprite.Pivot() / size);
    // At 50 pixels per unit a length of 64 becomes 128; at 100 it is unchanged.
    rect->SetSize(usePixelsPerUnit ? size * (100 / sprite.PixelsPerUnit()) : size);
}

} // namespace ringpath::framework
