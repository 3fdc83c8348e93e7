#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace ringpath::engine {

class ToggleGroup;

/// A control that a click switches on or off. Its "checkmark" is shown while it is on. In a group, such as a tab bar,
/// switching one on switches the others off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    /// Raised with the new state, only when it changes.
    AuthoredEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    /// The one that was set, or else the group on its parent, if any.
    Ref<ToggleGroup> Group() const;

protected:
    void OnLoaded() override { ShowState(); }
    void OnCreate() override { ShowState(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Set(bool on, bool notify);
    void ShowState() const;

    bool isOn = false;
    OptionalRef<Graphic> checkmark;
    OptionalRef<ToggleGroup> group;

    RINGPATH_FIELDS(Toggle, Selectable, isOn, checkmark, group, onValueChanged)
};

} // namespace ringpath::engine
