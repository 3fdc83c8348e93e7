#pragma once

#include "engine/physics/ColliderBase.h"

namespace ringpath::engine {

/// A solid that `Physics` can find. Its measures are in its node's space, and may be changed at any time.
class Collider : public ColliderBase {
public:
    Vector3 center;

    RINGPATH_FIELDS(Collider, ColliderBase, center)
};

class BoxCollider : public Collider {
public:
    Vector3 size{1};

private:
    void AddPieces(std::vector<Convex>& pieces) const override;

    RINGPATH_FIELDS(BoxCollider, Collider, size)
};

/// It stays round, and grows with its node's greatest scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    void AddPieces(std::vector<Convex>& pieces) const override;

    RINGPATH_FIELDS(SphereCollider, Collider, radius)
};

/// It stands along its node's y axis. Its radius grows with the greater of the other two scales.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;

private:
    void AddPieces(std::vector<Convex>& pieces) const override;

    RINGPATH_FIELDS(CapsuleCollider, Collider, radius, height)
};

} // namespace ringpath::engine
