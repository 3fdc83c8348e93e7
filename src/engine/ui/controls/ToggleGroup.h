#pragma once

#include "engine/ui/UiComponent.h"

namespace ringpath::engine {

class Toggle;

/// Keeps at most one of its toggles on, as the tabs of a bar are: those that name it, and those on its node's children
/// that name no other.
class ToggleGroup final : public UiComponent {
public:
    /// Whether the toggle that is on may be clicked off, leaving none on.
    bool AllowsSwitchOff() const { return allowSwitchOff; }

    /// The first of its toggles that is on, or none.
    Ref<Toggle> ActiveToggle() const;
    /// For `Toggle`.
    void SwitchOffAllBut(const Toggle& keep, bool notify) const;

private:
    std::vector<Ref<Toggle>> Members() const;

    bool allowSwitchOff = false;

    RINGPATH_FIELDS(ToggleGroup, UiComponent, allowSwitchOff)
};

} // namespace ringpath::engine
