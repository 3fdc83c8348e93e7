#pragma once

#include "engine/ui/Graphic.h"

namespace ringpath::drive {

/// What the driver takes for a control of the interface, and whether the player could work it now. Every such question
/// of the driver is asked here.
///
/// A control is a node with a switched-on `Selectable`; a graphic that it holds, or that lies below it, works it.
class Controls {
public:
    /// The nearest control among the graphic's node and its parents, or else the graphic's own node.
    static Ref<Node> Of(const Graphic& hit);
    static bool IsControl(const Node& node);
    /// Also false for a node that is no control.
    static bool IsInteractable(const Node& node);
};

} // namespace ringpath::drive
