/*
 * Casts a segment between two points and keeps its hits in one stored three-slot buffer shared by
 * all callers.
 */
#include "framework/rays/QorRay2D.h"

#include "engine/core/Store.h"
#include "framework/rays/RaySegment.h"

namespace ringpath::framework {
namespace {

struct Hits {
    std::array<RaycastHit2D, 3> hitout;
};

} // namespace

int QorRay2D::Raycast(Vector2 start, Vector2 end, LayerMask layerMask)
{
    const auto [direction, distance] = detail::RayBetween(start, end);
    // A ray of no length skips the query and leaves earlier hits in the buffer, so the returned
    // count says how many entries are current.
    return distance > 0 ? Physics2D::RaycastAll(start, direction, Store::Get<Hits>().hitout, distance, layerMask) : 0;
}

std::span<const RaycastHit2D> QorRay2D::hitout()
{
    return Store::Get<Hits>().hitout;
}

} // namespace ringpath::framework
