#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <cmath>

// The vector and colour members of the framework's small tools.
namespace ringpath::framework::OtherTool {

inline Vector2 Mul(Vector2 a, float b)
{
    return a * b;
}

inline Vector2 Mul(Vector2 a, Vector2 value)
{
    return a * value;
}

/// The square of the distance, summed in double precision; there is no root despite the name.
inline float SqrtDistance(Vector3 a, Vector3 b)
{
    double sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const auto difference = static_cast<double>(a[axis]) - static_cast<double>(b[axis]);
        sum += difference * difference;
    }
    return static_cast<float>(sum);
}

/// Of all four channels.
inline float magnitude(Color color)
{
    return std::sqrt(color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a);
}

inline Vector4 ToVector4(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

} // namespace ringpath::framework::OtherTool
