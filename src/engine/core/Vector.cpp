/*
 * Converts between Euler angles in degrees and quaternions. The turn about z applies first, then
 * x, then y, and the way back reads the angles from the matrix of that same product.
 */
#include "engine/core/Vector.h"

#include <cmath>

namespace ringpath::engine {

Quaternion FromEuler(Vector3 degrees)
{
    const Vector3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(const Quaternion& rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    // This is never negative, so x comes back within 90 degrees of level: (100, 0, 0) returns as
    // (80, 180, 180).
    const float cosX = std::hypot(m[2][0], m[2][2]);
    Vector3 angles(std::atan2(-m[2][1], cosX), 0, 0);
    if (cosX > 1e-4f) {
        angles.y = std::atan2(m[2][0], m[2][2]);
        angles.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis.
        angles.y = std::atan2(-m[0][2], m[0][0]);
    }
    const auto wrap = [](float radians) {
        const float degrees = glm::degrees(radians);
        // Maps -90 to 270, but lets rounding noise just below zero become a tiny positive angle
        // instead of nearly 360.
        return degrees < -1e-4f ? degrees + 360 : std::abs(degrees);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

} // namespace ringpath::engine
