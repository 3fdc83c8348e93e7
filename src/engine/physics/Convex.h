#pragma once

#include "engine/physics/Bounds.h"

#include <array>
#include <optional>
#include <span>

namespace ringpath::engine {

/// A solid in world space: all that lies within `radius` of the hull of a few corners. One corner makes a sphere, two
/// a capsule and eight a box, however flat, mirrored or skewed.
struct Convex {
    struct Hit {
        float distance;
        Vector3 normal;
    };

    std::array<Vector3, 8> corners;
    int cornerCount = 1;
    float radius = 0;

    static Convex Sphere(Vector3 center, float radius) { return {{center}, 1, std::abs(radius)}; }
    /// `length` is from tip to tip along the unit vector `axis`. One that is too short is a sphere.
    static Convex Capsule(Vector3 center, Vector3 axis, float length, float radius);
    static Convex Box(const Matrix& toWorld, Vector3 center, Vector3 size);

    Bounds GetBounds() const;
    bool TouchesAny(std::span<const Convex> others) const;
    /// The ray's direction has length 1. One that starts inside hits at once.
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const;
};

} // namespace ringpath::engine
