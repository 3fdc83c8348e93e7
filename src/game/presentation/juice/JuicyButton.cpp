#include "game/presentation/juice/JuicyButton.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/audio/SoundManager.h"

namespace ringpath::game {

RINGPATH_REGISTER(JuicyButton)

void JuicyButton::OnCreate()
{
    _originalScale = GetNode()->LocalScale();
}

void JuicyButton::OnEnable()
{
    GetNode()->SetLocalScale(_originalScale);
}

void JuicyButton::OnDisable()
{
    _currentTween.Kill();
    _isPressed = false;
    GetNode()->SetLocalScale(_originalScale);
}

void JuicyButton::SetOriginalScale(Vector3 scale)
{
    _originalScale = scale;
    if (_isPressed)
        return;
    // A button just let go is still springing back: it springs to the new rest instead, which is what a click that
    // changes the rest, such as choosing a tab, asks for.
    if (_currentTween.IsPlaying())
        ScaleTo(scale, releaseDuration, releaseEase);
    else
        GetNode()->SetLocalScale(scale);
}

void JuicyButton::OnPointerDown(const PointerEvent&)
{
    _isPressed = true;
    ScaleTo(_originalScale * pressScale, pressDuration, pressEase);
    SoundManager::PlayUISound(SoundName::fbx_click, 0.6f, 1);
}

void JuicyButton::OnPointerUp(const PointerEvent&)
{
    Release();
}

void JuicyButton::OnPointerExit(const PointerEvent&)
{
    Release();
}

void JuicyButton::Release()
{
    if (!std::exchange(_isPressed, false))
        return;
    ScaleTo(_originalScale, releaseDuration, releaseEase);
}

void JuicyButton::ScaleTo(Vector3 scale, float seconds, Ease ease)
{
    _currentTween.Kill();
    _currentTween = Tweens::Scale(GetNode(), scale, seconds).SetEase(ease).Unscaled();
}

} // namespace ringpath::game
