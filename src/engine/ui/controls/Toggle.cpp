#include "engine/ui/controls/Toggle.h"

#include "engine/ui/controls/ToggleGroup.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Toggle)

void Toggle::OnPointerClick(const PointerEvent& event)
{
    if (event.button != PointerButton::Primary || !IsInteractable())
        return;
    if (isOn && group && !group->AllowsSwitchOff())
        return;
    SetIsOn(!isOn);
}

void Toggle::Set(bool on, bool notify)
{
    if (std::exchange(isOn, on) == on)
        return;
    ShowState();
    if (on && group)
        group->SwitchOffAllBut(*this, notify);
    if (notify)
        onValueChanged(on);
}

void Toggle::ShowState() const
{
    if (const Graphic* mark = checkmark.Get())
        mark->GetNode()->SetActive(isOn);
}

} // namespace ringpath::engine
