#pragma once

#include "engine/ui/Graphic.h"

namespace ringpath::engine {

/// Finds the graphics that catch the pointer at a point of the screen, as the interface now stands.
class HitTest {
public:
    /// None when the point is over no interface. It allocates nothing.
    static Ref<Graphic> Topmost(Vector2 screenPoint);
    /// The topmost first.
    static std::vector<Ref<Graphic>> All(Vector2 screenPoint);
};

} // namespace ringpath::engine
