#pragma once

#include "engine/physics/Physics.h"

#include <array>
#include <span>

namespace ringpath::framework {

/// Rays in the plane between two points, which allocate nothing: the nearest three hits of the last query stay in
/// `hitout()` until the next.
class QorRay2D {
public:
    /// The number of hits, at most three. A ray of no length meets nothing.
    static int Raycast(Vector2 start, Vector2 end, LayerMask layerMask = LayerMask::Default());
    static std::span<const RaycastHit2D> hitout();
};

} // namespace ringpath::framework
