#pragma once

#include "engine/core/Vector.h"

#include <algorithm>
#include <cmath>

namespace ringpath::engine {

/// Places a flat thing on another plane, usually the screen. Under an orthographic camera this is all that is left of
/// a 3D transform.
struct Affine {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin;

    static Affine At(Vector2 origin, float scale = 1) { return {{scale, 0}, {0, scale}, origin}; }
    /// What the matrix does to the plane z = 0, seen along z.
    static Affine From(const Matrix& matrix) { return {Vector2(matrix[0]), Vector2(matrix[1]), Vector2(matrix[3])}; }
    /// Anticlockwise.
    static Affine Turn(float degrees)
    {
        const Vector2 right{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
        return {right, {-right.y, right.x}};
    }
    static Affine Stretch(Vector2 scale) { return {{scale.x, 0}, {0, scale.y}}; }

    Vector2 operator()(Vector2 point) const { return Direction(point) + origin; }
    Vector2 Direction(Vector2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// The right-hand transform is applied first.
    Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }

    /// The length of the longer axis.
    float Scale() const { return std::sqrt(std::max(glm::dot(xAxis, xAxis), glm::dot(yAxis, yAxis))); }

    /// The upright rectangle around a transformed one.
    Rect Bounds(const Rect& rect) const
    {
        const Vector2 center = (*this)(rect.Center());
        const Vector2 reach = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0f;
        return Rect::FromCorners(center - reach, center + reach);
    }

    friend bool operator==(const Affine&, const Affine&) = default;
};

} // namespace ringpath::engine
