/*
 * Raises `onClick` for a primary click, by way of the virtual `Click`.
 */
#include "engine/ui/controls/Button.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Button)

void Button::Click()
{
    onClick();
}

void Button::OnPointerClick(const PointerEvent& event)
{
    // Clicks also arrive while the control is not interactable, so that is tested here.
    if (event.button == PointerButton::Primary && IsInteractable())
        Click();
}

} // namespace ringpath::engine
