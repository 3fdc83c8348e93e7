#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvent.h"

namespace ringpath::game {

/// Shrinks a button while it is held and springs it back when it is let go or the pointer leaves it, on unscaled time.
/// It looks neither at clicks nor at whether the button can be used.
class JuicyButton : public Component, public PointerDownHandler, public PointerUpHandler, public PointerExitHandler {
public:
    float pressScale = 0.9f;
    float pressDuration = 0.1f;
    float releaseDuration = 0.15f;
    Ease pressEase = Ease::OutQuad;
    Ease releaseEase = Ease::OutBack;

    /// The scale at rest. A held button reaches it when it is let go.
    void SetOriginalScale(Vector3 scale);
    Vector3 OriginalScale() const { return _originalScale; }
    bool IsPressed() const { return _isPressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ScaleTo(Vector3 scale, float seconds, Ease ease);
    void Release();

    Vector3 _originalScale{1};
    Tween _currentTween;
    bool _isPressed = false;

    RINGPATH_FIELDS(JuicyButton, Component, pressScale, pressDuration, releaseDuration, pressEase, releaseEase)
};

} // namespace ringpath::game
