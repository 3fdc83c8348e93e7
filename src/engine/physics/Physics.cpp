/*
 * Answers ray and overlap queries by testing every collider of the matching `PhysicsWorld` in
 * turn, after a filter on layer and trigger. Rays in 2D and 3D share `Cast`, which fills the
 * caller's span in order of distance and allocates no result list. The table of layer pairs that
 * ignore each other is kept apart from this: the queries here do not consult it.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Store.h"
#include "engine/physics/PhysicsWorld.h"

namespace ringpath::engine {
namespace {

// Entry n holds the layers that layer n ignores. The masks start empty, so all layers collide
// until told otherwise.
struct CollisionMatrix {
    std::array<LayerMask, layerCount> ignored;
};

LayerMask& IgnoredBy(Layer layer)
{
    // `at` throws for a layer outside the table; a negative one turns into a huge index and throws
    // too.
    return Store::Get<CollisionMatrix>().ignored.at(static_cast<std::size_t>(layer));
}

bool IsWanted(const ColliderBase& collider, LayerMask layers, Triggers triggers)
{
    return layers.Contains(collider.GetNode()->GetLayer()) && (triggers == Triggers::Include || !collider.IsTrigger());
}

std::optional<Convex::Hit> Entry(const ColliderBase& collider, const Ray& ray, float maxDistance)
{
    std::optional<Convex::Hit> nearest;
    for (const Convex& piece : collider.Pieces())
        if (const auto hit = piece.Raycast(ray, maxDistance); hit && (!nearest || hit->distance < nearest->distance))
            nearest = hit;
    // A piece that the ray starts in reports distance 0. As the nearest piece decides, a collider
    // is skipped entirely when the ray starts inside any of its pieces, even if another piece lies
    // ahead: distances 0 and 3 give no hit.
    return nearest && nearest->distance > 0 ? nearest : std::nullopt;
}

template <class Kind, class Vector>
int Cast(Ray ray, std::span<RaycastHitOf<Kind, Vector>> hits, float maxDistance, LayerMask layers, Triggers triggers)
{
    ray.direction = Normalized(ray.direction);
    if (ray.direction == Vector3(0))
        return 0;

    std::size_t count = 0;
    for (ColliderBase* collider : PhysicsWorld::Of<Kind>().Colliders()) {
        const auto entry = IsWanted(*collider, layers, triggers) ? Entry(*collider, ray, maxDistance) : std::nullopt;
        if (!entry)
            continue;
        // The first `count` hits stay sorted, and equal distances keep the order of the colliders.
        // With two slots holding 2 and 5, a hit at 3 goes to index 1, the 5 drops out and 2, 3
        // remain.
        const auto place =
            std::ranges::upper_bound(hits.first(count), entry->distance, {}, &RaycastHitOf<Kind, Vector>::distance);
        // The span is full and this hit is no nearer than the last one kept, or the span is empty.
        if (place == hits.end())
            continue;
        // The count grows before the shift, so that the last hit has a slot to move into while
        // there is room.
        count = std::min(count + 1, hits.size());
        std::shift_right(place, hits.first(count).end(), 1);
        *place = {static_cast<Kind*>(collider), Vector(ray.At(entry->distance)), Vector(entry->normal),
                  entry->distance};
    }
    return static_cast<int>(count);
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers)
{
    // A single slot is enough, since nearer hits push farther ones out of the span.
    RaycastHit hit;
    return RaycastAll(ray, {&hit, 1}, maxDistance, layers, triggers) > 0 ? std::optional(hit) : std::nullopt;
}

int Physics::RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask layers,
                        Triggers triggers)
{
    return Cast(ray, hits, maxDistance, layers, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                               LayerMask layers, Triggers triggers)
{
    // `Convex::Box` takes full side lengths, hence the doubling.
    const Convex box =
        Convex::Box(glm::translate(Matrix(1), center) * glm::mat4_cast(rotation), {}, halfExtents * 2.0f);
    std::vector<Ref<Collider>> found;
    for (ColliderBase* collider : PhysicsWorld::Of<Collider>().Colliders())
        if (IsWanted(*collider, layers, triggers) && box.TouchesAny(collider->Pieces()))
            found.emplace_back(static_cast<Collider*>(collider));
    return found;
}

LayerMask Physics::LayersCollidingWith(Layer layer)
{
    return LayerMask::All().Without(IgnoredBy(layer));
}

void Physics::SetLayersCollide(Layer first, Layer second, bool collide)
{
    // Both directions are written so that the table stays symmetric and either layer can be asked
    // about the other.
    for (const auto& [one, other] : {std::pair(first, second), std::pair(second, first)})
        IgnoredBy(one) = collide ? IgnoredBy(one).Without(other) : IgnoredBy(one).With(other);
}

int Physics2D::RaycastAll(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> hits, float maxDistance,
                          LayerMask layers, Triggers triggers)
{
    return Cast({Vector3(origin, 0), Vector3(direction, 0)}, hits, maxDistance, layers, triggers);
}

} // namespace ringpath::engine
