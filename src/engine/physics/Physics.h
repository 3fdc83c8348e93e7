#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"

namespace ringpath::engine {

/// Whether a query also meets colliders that are triggers.
enum class Triggers { Include, Ignore };

/// Where a ray enters a collider.
template <class Kind, class Vector>
struct RaycastHitOf {
    Ref<Kind> collider;
    Vector point;
    Vector normal;
    float distance = 0;
};

using RaycastHit = RaycastHitOf<Collider, Vector3>;
using RaycastHit2D = RaycastHitOf<Collider2D, Vector2>;

/// Queries over the active `Collider`s. A ray's direction may have any length but 0; it passes through a collider in
/// which it starts, and allocates nothing. Where nothing else orders results, the one switched on first comes first.
class Physics {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    /// The nearest hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = unlimited,
                                             LayerMask layers = LayerMask::Default(),
                                             Triggers triggers = Triggers::Include);
    /// Fills the buffer with as many of the nearest hits as fit, nearest first, and gives their number.
    static int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = unlimited,
                          LayerMask layers = LayerMask::Default(), Triggers triggers = Triggers::Include);
    static std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = {},
                                                 LayerMask layers = LayerMask::Default(),
                                                 Triggers triggers = Triggers::Include);

    /// Whether the two make trigger contacts, in space and in the plane. At first all do.
    static bool LayersCollide(Layer first, Layer second) { return LayersCollidingWith(first).Contains(second); }
    static LayerMask LayersCollidingWith(Layer layer);
    static void SetLayersCollide(Layer first, Layer second, bool collide);
};

/// Queries over the active `Collider2D`s, by the rules of `Physics`.
class Physics2D {
public:
    static int RaycastAll(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> hits,
                          float maxDistance = Physics::unlimited, LayerMask layers = LayerMask::Default(),
                          Triggers triggers = Triggers::Include);
};

} // namespace ringpath::engine
