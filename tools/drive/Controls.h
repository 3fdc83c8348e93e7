#pragma once

#include "engine/ui/Graphic.h"

namespace ringpath::drive {

/// What the driver takes for a control of the interface, and whether the player could work it now. Every such question
/// of the driver is asked here.
///
/// The interface has no common base for its controls yet, so a control is a graphic that catches the pointer, and it
/// is interactable while the groups around it allow it.
class Controls {
public:
    /// The node of the control that the pointer works when it hits this graphic, or else the graphic's own.
    static Ref<Node> Of(const Graphic& hit);
    static bool IsControl(const Node& node);
    /// Also false for a node that is no control.
    static bool IsInteractable(const Node& node);
};

} // namespace ringpath::drive
