#include "engine/physics/Convex.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace ringpath::engine {
namespace {

constexpr float touchingDistance = 2e-4f;
constexpr int mostRaySteps = 32;

/// A convex without its radius, as Bullet sees it from `origin`. It takes nothing from the heap.
struct Hull {
    Hull(const Convex& convex, Vector3 origin)
    {
        for (int i = 0; i < convex.cornerCount; ++i) {
            const Vector3 corner = convex.corners[i] - origin;
            points[i].setValue(corner.x, corner.y, corner.z);
        }
        shape.setPoints(points.data(), convex.cornerCount, /*computeAabb=*/false);
    }

    std::array<btVector3, 8> points;
    btConvexPointCloudShape shape;
};

struct Gap {
    float width = 0;
    /// From the second solid towards the first; zero when their hulls meet.
    Vector3 direction;
};

Gap GapBetween(const Convex& first, const Convex& second)
{
    const Hull firstHull(first, second.corners[0]);
    const Hull secondHull(second, second.corners[0]);
    const btTransform& inPlace = btTransform::getIdentity();
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Distance(&firstHull.shape, inPlace, &secondHull.shape, inPlace, {1, 0, 0}, found))
        return {};
    return {found.distance - first.radius - second.radius,
            Normalized(Vector3(found.normal.x(), found.normal.y(), found.normal.z()))};
}

} // namespace

Convex Convex::Capsule(Vector3 center, Vector3 axis, float length, float radius)
{
    const Vector3 reach = axis * std::max(std::abs(length) / 2 - std::abs(radius), 0.0f);
    return {{center - reach, center + reach}, 2, std::abs(radius)};
}

Convex Convex::Box(const Matrix& toWorld, Vector3 center, Vector3 size)
{
    Convex box{.cornerCount = 8};
    for (int i = 0; i < box.cornerCount; ++i) {
        const Vector3 side = Vector3(i & 1, i >> 1 & 1, i >> 2) - 0.5f;
        box.corners[i] = TransformPoint(toWorld, center + side * size);
    }
    return box;
}

Bounds Convex::GetBounds() const
{
    Bounds hull{corners[0], corners[0]};
    for (int i = 1; i < cornerCount; ++i)
        hull = hull.Including({corners[i], corners[i]});
    return {hull.min - radius, hull.max + radius};
}

bool Convex::TouchesAny(std::span<const Convex> others) const
{
    return std::ranges::any_of(others, [&, bounds = GetBounds()](const Convex& other) {
        return bounds.Intersects(other.GetBounds()) && GapBetween(*this, other).width <= touchingDistance;
    });
}

// Bullet's own ray test stops a hundredth of a unit short, needs a finite ray and gives rough normals. So the ray
// advances from one separating plane to the next, which ends exactly on the surface.
std::optional<Convex::Hit> Convex::Raycast(const Ray& ray, float maxDistance) const
{
    const Bounds bounds = GetBounds();
    const float reach = glm::length(bounds.Size());
    const float nearest = glm::dot(bounds.Center() - ray.origin, ray.direction);
    if (!(glm::distance(ray.At(nearest), bounds.Center()) <= reach))
        return std::nullopt;

    Hit hit{std::max(nearest - reach, 0.0f), -ray.direction};
    for (int step = 0; step < mostRaySteps && hit.distance <= std::min(maxDistance, nearest + reach); ++step) {
        const Gap gap = GapBetween(Sphere(ray.At(hit.distance), 0), *this);
        const bool hasArrived = gap.width <= touchingDistance;
        if (!hasArrived || (radius > 0 && gap.direction != Vector3(0)))
            hit.normal = gap.direction;
        if (hasArrived)
            return hit;
        const float approach = -glm::dot(gap.direction, ray.direction);
        if (approach <= 0)
            break;
        hit.distance += gap.width / approach;
    }
    return std::nullopt;
}

} // namespace ringpath::engine
