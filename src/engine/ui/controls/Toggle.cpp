/*
 * Flips its state on a primary click and has its group switch the others off. The state and
 * checkmark are settled before the group and the listeners hear of it.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/ui/controls/ToggleGroup.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Toggle)

Ref<ToggleGroup> Toggle::Group() const
{
    if (group.WasSet())
        return group;
    const Node* parent = GetNode()->ParentPointer();
    return parent ? parent->Get<ToggleGroup>() : nullptr;
}

void Toggle::OnPointerClick(const PointerEvent& event)
{
    if (event.button != PointerButton::Primary || !IsInteractable())
        return;
    if (const Ref<ToggleGroup> among = Group(); isOn && among && !among->AllowsSwitchOff())
        return;
    SetIsOn(!isOn);
}

void Toggle::Set(bool on, bool notify)
{
    if (std::exchange(isOn, on) == on)
        return;
    ShowState();
    // Switching off never calls the group, so the calls it makes to the other toggles cannot come
    // back round.
    if (const Ref<ToggleGroup> among = Group(); on && among)
        among->SwitchOffAllBut(*this, notify);
    if (notify)
        onValueChanged(on);
}

void Toggle::ShowState() const
{
    if (const Graphic* mark = checkmark.Get())
        mark->GetNode()->SetActive(isOn);
}

} // namespace ringpath::engine
