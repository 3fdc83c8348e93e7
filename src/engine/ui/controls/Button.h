#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace ringpath::engine {

/// A control that does something when it is clicked with the primary button. A subclass may override `Click`.
class Button : public Selectable, public PointerClickHandler {
public:
    /// Methods that the template binds, as `onClick: BedCanvas.Save`, come before the listeners added in code.
    AuthoredEvent<> onClick;

    /// Raises `onClick` as a click does, but also while it is not interactable.
    virtual void Click();

protected:
    void OnPointerClick(const PointerEvent& event) override;

    RINGPATH_FIELDS(Button, Selectable, onClick)
};

} // namespace ringpath::engine
