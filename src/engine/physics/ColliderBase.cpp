/*
 * Enters a collider in its `PhysicsWorld` while it is enabled, and rebuilds its convex pieces from
 * the node's present state at each request. All requests share one buffer, so a call to
 * `WorldBounds` also ends the life of a span that `Pieces` gave out earlier.
 */
#include "engine/physics/ColliderBase.h"

#include "engine/core/Store.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldPointer.h"
#include "engine/scene/Node.h"

namespace ringpath::engine {

RINGPATH_REGISTER(ColliderBase)

void ColliderBase::SetTrigger(bool trigger)
{
    // Only a real change on an active collider moves the world's count; setting the same value
    // twice must not count twice.
    if (std::exchange(isTrigger, trigger) != trigger && IsActive())
        PhysicsWorld::Of(*this).CountTriggers(trigger ? 1 : -1);
}

Bounds ColliderBase::WorldBounds() const
{
    const std::span<const Convex> pieces = Pieces();
    if (pieces.empty())
        return {GetNode()->Position(), GetNode()->Position()};
    Bounds bounds = pieces.front().GetBounds();
    for (const Convex& piece : pieces.subspan(1))
        bounds = bounds.Including(piece.GetBounds());
    return bounds;
}

std::span<const Convex> ColliderBase::Pieces() const
{
    worldPieces.clear();
    AddPieces(worldPieces);
    // The negated test also drops pieces whose size is NaN.
    std::erase_if(worldPieces, [](const Convex& piece) { return !(glm::length(piece.GetBounds().Size()) > 0); });
    return worldPieces;
}

void ColliderBase::OnEnable()
{
    // So that no query has to allocate.
    Pieces();
    PhysicsWorld::Of(*this).Add(*this);
    if (Is<Collider>())
        Store::Get<WorldPointer>();
}

void ColliderBase::OnDisable()
{
    PhysicsWorld::Of(*this).Remove(*this);
}

} // namespace ringpath::engine
