/*
 * Converts a node's local rectangle to world space, the corner as a point and the size as a
 * vector, ignoring z.
 */
#include "framework/geometry/CustomRect.h"

#include "engine/scene/Node.h"

namespace ringpath::framework {

RINGPATH_REGISTER(CustomRect)

Rect CustomRect::worldRect() const
{
    const Vector3 corner = GetNode()->PointToWorld({localRect.x, localRect.y, 0});
    const Vector3 size = GetNode()->VectorToWorld({localRect.width, localRect.height, 0});
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace ringpath::framework
