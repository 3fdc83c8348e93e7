/*
 * Each collider appends its shape to the caller's list as one convex piece in world space.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/Node.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Collider)
RINGPATH_REGISTER(BoxCollider)
RINGPATH_REGISTER(SphereCollider)
RINGPATH_REGISTER(CapsuleCollider)

void BoxCollider::AddPieces(std::vector<Convex>& pieces) const
{
    pieces.push_back(Convex::Box(GetNode()->LocalToWorld(), center, size));
}

void SphereCollider::AddPieces(std::vector<Convex>& pieces) const
{
    // A sphere must stay round, so the largest scale wins, whatever its sign: radius 0.5 at scale
    // (1, -3, 2) becomes 1.5.
    const Vector3 scale = glm::abs(GetNode()->Scale());
    pieces.push_back(Convex::Sphere(GetNode()->PointToWorld(center), radius * std::max({scale.x, scale.y, scale.z})));
}

void CapsuleCollider::AddPieces(std::vector<Convex>& pieces) const
{
    const Vector3 scale = glm::abs(GetNode()->Scale());
    // Its direction gives the axis and its length stretches the height. The radius follows only x
    // and z.
    const Vector3 up = GetNode()->VectorToWorld({0, 1, 0});
    pieces.push_back(Convex::Capsule(GetNode()->PointToWorld(center), Normalized(up), height * glm::length(up),
                                     radius * std::max(scale.x, scale.z)));
}

} // namespace ringpath::engine
