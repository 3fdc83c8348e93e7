#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace ringpath::engine {
class Node;
}

namespace ringpath::game {

class Body;

/// Where the battle's overlays draw over the world: the scene camera's screen point of a world position, and the place
/// of a widget that stands a screen distance above a body's head.
class OverheadPlacement {
public:
    /// The camera manager's camera, or the main one; the origin when there is neither.
    static Vector3 ToScreen(Vector3 world);
    /// Puts the widget `upOffset` layout units above the body's head.
    static void PlaceAboveHead(const Ref<Node>& widget, const Ref<Body>& body, float upOffset);
};

} // namespace ringpath::game
