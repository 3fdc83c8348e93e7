#include "framework/animation/SpriteFrameAnimPackage.h"

#include "engine/render/world/SpriteRenderer.h"
#include "framework/animation/SpriteFrameAnim.h"

namespace ringpath::framework {

void SpriteFrameAnimPackage::Add(std::span<const Ref<SpriteFrameAnim>> nodes)
{
    for (const Ref<SpriteFrameAnim>& node : nodes) {
        list.push_back(node);
        node->onSwitchFrame.Add(this, &SpriteFrameAnimPackage::Forward);
    }
}

void SpriteFrameAnimPackage::Remove(Ref<SpriteFrameAnim> node)
{
    if (const auto found = std::ranges::find(list, node); found != list.end())
        list.erase(found);
    if (node)
        node->onSwitchFrame.Remove(this, &SpriteFrameAnimPackage::Forward);
}

void SpriteFrameAnimPackage::Play(Ref<SpriteFrameAnim> node)
{
    onPlay(currentAnim, node);
    for (const Ref<SpriteFrameAnim>& each : std::vector(list)) {
        if (each == node)
            each->Play();
        else
            each->Stop();
    }
    currentAnim = node;
}

void SpriteFrameAnimPackage::Pause()
{
    if (currentAnim && currentAnim->isPlaying() && !currentAnim->isPause())
        currentAnim->Pause();
}

void SpriteFrameAnimPackage::Resume()
{
    if (currentAnim && currentAnim->isPlaying() && currentAnim->isPause())
        currentAnim->Resume();
}

void SpriteFrameAnimPackage::Stop()
{
    if (currentAnim)
        currentAnim->Stop();
}

bool SpriteFrameAnimPackage::isPause() const
{
    return currentAnim && currentAnim->isPlaying() && currentAnim->isPause();
}

void SpriteFrameAnimPackage::SetTargetSprite(Ref<SpriteRenderer> renderer)
{
    targetSpriteRenderer = renderer;
    for (const Ref<SpriteFrameAnim>& each : list)
        each->SetTargetSpriteRender(renderer);
}

void SpriteFrameAnimChild::ParentSwitchSprite(int, int current, Ref<SpriteFrameAnim> anim)
{
    if (!spriteRenderer)
        return;
    if (anim && anim->targetSpriteRender)
        spriteRenderer->flipX = anim->targetSpriteRender->flipX;
    const auto found = spriteLib.find(current);
    spriteRenderer->sprite = found != spriteLib.end() ? found->second : Ref<Sprite>();
}

} // namespace ringpath::framework
