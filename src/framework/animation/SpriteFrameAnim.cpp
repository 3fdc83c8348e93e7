#include "framework/animation/SpriteFrameAnim.h"

#include "engine/render/Sprite.h"
#include "engine/render/world/SpriteRenderer.h"

namespace ringpath::framework {

RINGPATH_REGISTER(SpriteFrameAnim)

void SpriteFrameAnim::Init(RunningType type, std::vector<Ref<Sprite>> sprites)
{
    runningType = type;
    spriteArray = std::move(sprites);
    frameFunc.assign(spriteArray.size(), nullptr);
    ResetPlayback();
}

void SpriteFrameAnim::AddFrameFunc(int index, FrameFunc func)
{
    if (index >= 0 && index < std::ssize(frameFunc))
        frameFunc[index] = std::move(func);
}

void SpriteFrameAnim::JumpFrame(float count)
{
    frameOffset += count;
    if (frameLength() == 0)
        return;
    if (const int next = FrameAt(Position(), runningType == RunningType::Loop); next >= 0)
        frame = next;
}

void SpriteFrameAnim::OnCreate()
{
    if (!autoRun)
        return;
    InitByInspector();
    if (!OnEnableAutoRePlay)
        Play();
}

void SpriteFrameAnim::OnEnable()
{
    if (OnEnableAutoRePlay)
        Play();
}

void SpriteFrameAnim::OnUpdate()
{
    StepFrames(TimeMode(timeMode).DeltaTime(), runningType == RunningType::Loop);
}

void SpriteFrameAnim::OnStepSwitched(int current)
{
    // Frames skipped within one step fire too; a loop that has begun a new pass fires nothing here.
    if (lastFrame >= 0)
        for (int index = lastFrame; index <= current; ++index)
            Fire(index);
    Fire(current);
}

void SpriteFrameAnim::OnNothingToPlay()
{
    if (endCallBack)
        endCallBack();
}

void SpriteFrameAnim::OnPassEnded()
{
    if (endCallBack)
        endCallBack();
    if (runningType == RunningType::OnceReset && targetSpriteRender)
        targetSpriteRender->sprite = originSprite;
}

void SpriteFrameAnim::RememberOrigin()
{
    originSprite = targetSpriteRender ? targetSpriteRender->sprite : OptionalRef<Sprite>();
}

void SpriteFrameAnim::Show(int index)
{
    if (targetSpriteRender)
        targetSpriteRender->sprite = spriteArray[index];
}

void SpriteFrameAnim::Fire(int index)
{
    if (index < 0 || index >= std::ssize(frameFunc) || !frameFunc[index])
        return;
    const FrameFunc func = std::exchange(frameFunc[index], nullptr);
    func(this);
}

} // namespace ringpath::framework
