#pragma once

#include "engine/physics/Convex.h"
#include "engine/scene/Component.h"

#include <span>

namespace ringpath::engine {

/// What `Collider` and `Collider2D` share: a shape that queries meet while the component is active, wherever its node
/// stands at that moment.
class ColliderBase : public Component {
public:
    bool IsTrigger() const { return isTrigger; }
    /// A trigger reports what enters it: see `TriggerHandler`.
    void SetTrigger(bool trigger);

    /// Also while it is switched off.
    Bounds WorldBounds() const;

    /// Its shape in world space, good until it is asked again. A shape that has shrunk to a point has no pieces.
    std::span<const Convex> Pieces() const;

protected:
    virtual void AddPieces(std::vector<Convex>& pieces) const = 0;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger = false;
    /// Rises with each collider that is switched on, and so orders them.
    std::uint64_t arrival = 0;
    mutable std::vector<Convex> worldPieces;

    RINGPATH_FIELDS(ColliderBase, Component, isTrigger)
};

} // namespace ringpath::engine
