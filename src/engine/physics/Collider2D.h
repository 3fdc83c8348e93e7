#pragma once

#include "engine/physics/ColliderBase.h"

namespace ringpath::engine {

/// An area in the world's x-y plane that `Physics2D` can find; depth is ignored. Its measures are in its node's space.
class Collider2D : public ColliderBase {
public:
    Vector2 center;

protected:
    /// From around its centre to the plane z = 0.
    Matrix ToPlane() const;

    RINGPATH_FIELDS(Collider2D, ColliderBase, center)
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1};

private:
    void AddPieces(std::vector<Convex>& pieces) const override;

    RINGPATH_FIELDS(BoxCollider2D, Collider2D, size)
};

/// It stays round, and grows with its node's greater scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

private:
    void AddPieces(std::vector<Convex>& pieces) const override;

    RINGPATH_FIELDS(CircleCollider2D, Collider2D, radius)
};

/// A box that is rounded off at the ends of its longer side.
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size{1, 2};

private:
    void AddPieces(std::vector<Convex>& pieces) const override;

    RINGPATH_FIELDS(CapsuleCollider2D, Collider2D, size)
};

/// An outline that may be concave and run either way round, but does not cross itself.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points; }

private:
    void AddPieces(std::vector<Convex>& pieces) const override;

    std::vector<Vector2> points;
    /// Empty until they are needed.
    mutable std::vector<std::array<Vector2, 3>> triangles;

    RINGPATH_FIELDS(PolygonCollider2D, Collider2D, points)
};

} // namespace ringpath::engine
