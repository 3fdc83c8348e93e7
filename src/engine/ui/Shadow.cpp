/*
 * Gives a plain shadow one silhouette, at exactly its distance.
 */
#include "engine/ui/Shadow.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Shadow)

std::span<const Vector2> Shadow::Directions() const
{
    // Static, because the returned span only refers to the array.
    static const Vector2 directions[] = {{1, 1}};
    return directions;
}

} // namespace ringpath::engine
