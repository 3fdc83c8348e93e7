/*
 * Turns a press or drag into a share of the rectangle's width and shows it on the fill and the
 * knob. Both the pointer and the setters end in `Set`, which clamps, drops a value that is no
 * change, and updates the picture before it tells the listeners.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/core/Math.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Slider)

void Slider::SetDisplayOnly(bool isDisplayOnly)
{
    displayOnly = isDisplayOnly;
    RefreshTint();
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    if (event.button == PointerButton::Primary && IsInteractable())
        Follow(event.position);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (IsInteractable())
        Follow(event.position);
}

void Slider::Follow(Vector2 screenPoint)
{
    const RectTransform& rect = *GetRectTransform();
    const Rect area = rect.LocalRect();
    if (area.width > 0)
        SetValue((rect.ScreenToLocal(screenPoint).x - area.x) / area.width);
}

void Slider::Set(float newValue, bool notify)
{
    newValue = Clamp01(newValue);
    if (std::exchange(value, newValue) == newValue)
        return;
    ShowValue();
    if (notify)
        onValueChanged(value);
}

void Slider::ShowValue() const
{
    if (Image* image = fill.Get())
        image->SetFillAmount(value);
    if (RectTransform* rect = knob.Get()) {
        // Both anchors share one x, so the knob keeps its width. With pivot 0 and width 40 the
        // offset is -20, which centres it on the value.
        rect->SetAnchors({value, rect->AnchorMin().y}, {value, rect->AnchorMax().y});
        // Its centre stands on the value, whatever its pivot.
        rect->SetAnchoredPosition({(rect->Pivot().x - 0.5f) * rect->Width(), rect->AnchoredPosition().y});
    }
}

} // namespace ringpath::engine
