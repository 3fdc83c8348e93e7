#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Selectable.h"

namespace ringpath::engine {

/// A value from 0 to 1 along its rectangle's width, shown by a filled image and a knob, which the player can press
/// and drag unless it is display-only.
class Slider : public Selectable, public DragHandler {
public:
    /// Raised with the new value, only when it changes.
    AuthoredEvent<float> onValueChanged;

    float Value() const { return value; }
    /// Cut to 0 to 1.
    void SetValue(float newValue) { Set(newValue, true); }
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }

    /// It then shows its value, in its normal colours, and takes no pointer.
    void SetDisplayOnly(bool isDisplayOnly);

    bool IsInteractable() const override { return !displayOnly && Selectable::IsInteractable(); }
    bool IsSwitchedOn() const override { return !displayOnly && Selectable::IsSwitchedOn(); }

protected:
    void OnLoaded() override { ShowValue(); }
    void OnCreate() override { ShowValue(); }
    bool LooksDisabled() const override { return !displayOnly; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Set(float newValue, bool notify);
    void ShowValue() const;
    void Follow(Vector2 screenPoint);

    float value = 0;
    bool displayOnly = false;
    OptionalRef<Image> fill;
    OptionalRef<RectTransform> knob;

    RINGPATH_FIELDS(Slider, Selectable, value, displayOnly, fill, knob, onValueChanged)
};

} // namespace ringpath::engine
