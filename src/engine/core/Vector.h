#pragma once

#include "engine/core/Namespace.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ringpath::engine {

// x is right, y is up and z is forward, away from the viewer. Vectors start as zero, rotations as none.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

/// Turns about z, then x, then y, by degrees.
Quaternion FromEuler(Vector3 degrees);
/// The inverse of `FromEuler`, each angle in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);

/// The vector at length 1, or zero when it is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

inline Vector3 TransformPoint(const Matrix& matrix, Vector3 point)
{
    return Vector3(matrix * Vector4(point, 1));
}

/// An upright rectangle, from its least corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() / 2.0f; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// The least edges are inside, the greatest are not.
    bool Contains(Vector2 point) const
    {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const
    {
        const Vector2 min = glm::max(Min(), other.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 At(float distance) const { return origin + direction * distance; }
};

} // namespace ringpath::engine
