/*
 * Names the four diagonals a shadow is cast along; being static, they outlive the returned span.
 */
#include "engine/ui/Outline.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Outline)

std::span<const Vector2> Outline::Directions() const
{
    static const Vector2 directions[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    return directions;
}

} // namespace ringpath::engine
