#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace ringpath::game {

/// Passes a click on a row of a health bar's list to whoever set it up; the row is rebound on every refresh.
class BuffRowClick : public Component, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override { onClick(); }

    Action onClick;

private:
    RINGPATH_FIELDS(BuffRowClick, Component)
};

} // namespace ringpath::game
