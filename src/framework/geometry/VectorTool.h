#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Vector.h"
#include "framework/geometry/IntVector2.h"

#include <array>

namespace ringpath::engine {
class Node;
}

namespace ringpath::framework {

/// Small vector, angle, direction and colour tools. Angles are in degrees unless they say radians, and clockwise is
/// as seen with y up and x to the right. Nothing here allocates, so any of them may run every frame.
class VectorTool {
public:
    /// Unit vectors clockwise from up, 45° apart.
    static const std::array<Vector2, 8>& EightDir();
    /// Unit vectors clockwise from up, 30° apart.
    static const std::array<Vector2, 12>& twelveDir();

    static Vector2 ToVector2(Vector3 sender) { return {sender.x, sender.y}; }
    static Vector2 ToVector2XZ(Vector3 sender) { return {sender.x, sender.z}; }
    static Vector3 ToVector3(Vector2 sender, float z) { return {sender.x, sender.y, z}; }
    static Vector3 ToVector3XZ(Vector2 sender, float y) { return {sender.x, y, sender.y}; }

    static Vector3 Mul(Vector3 sender, float value) { return sender * value; }
    static Vector3 Mul(Vector3 sender, Vector3 value) { return sender * value; }

    // The vector with one component replaced, or moved by an amount.
    template <glm::length_t N>
    static glm::vec<N, float> SetX(glm::vec<N, float> sender, float x)
    {
        return WithComponent(sender, 0, x);
    }
    template <glm::length_t N>
    static glm::vec<N, float> SetY(glm::vec<N, float> sender, float y)
    {
        return WithComponent(sender, 1, y);
    }
    static Vector3 SetZ(Vector3 sender, float z) { return WithComponent(sender, 2, z); }
    template <glm::length_t N>
    static glm::vec<N, float> OffsetX(glm::vec<N, float> sender, float x)
    {
        return WithComponent(sender, 0, sender.x + x);
    }
    template <glm::length_t N>
    static glm::vec<N, float> OffsetY(glm::vec<N, float> sender, float y)
    {
        return WithComponent(sender, 1, sender.y + y);
    }
    static Vector3 OffsetZ(Vector3 sender, float z) { return WithComponent(sender, 2, sender.z + z); }

    /// The amount added to every component.
    template <glm::length_t N>
    static glm::vec<N, float> Offset(glm::vec<N, float> sender, float value)
    {
        return sender + value;
    }
    static Vector3 Offset(Vector3 sender, float x, float y, float z) { return sender + Vector3(x, y, z); }
    static Vector3 Offset(Vector3 sender, Vector3 value) { return sender + value; }

    static Color SetAlpha(Color sender, float a) { return sender.WithAlpha(a); }
    /// Packs a value of [0, 1) into four channels of a byte's precision each, for a shader to unpack.
    static Vector4 EncodeFloatRGBA(float val);

    /// Turned clockwise by that many radians.
    static Vector2 VectorClockwiseRotate(Vector2 sender, float radians);
    /// Moved clockwise by `angle` radians along the ellipse of semi-axes a along x and b along y.
    static Vector2 VectorEllipticalRotate(Vector2 sender, float angle, float a, float b);
    static float ToPi(float ang) { return ang * pi / 180; }
    static float ToAng(float radians) { return radians * 180 / pi; }

    static float Dot(Vector2 vVector1, Vector2 vVector2) { return glm::dot(vVector1, vVector2); }
    /// In [0, 180]; 0 when either is zero.
    static float AngleBetweenVectors(Vector2 vector1, Vector2 vector2);
    static bool IsClockwise(Vector2 start, Vector2 end) { return Cross(start, end) < 0; }
    /// In (0, 360]: equal directions, and a zero vector, give 360.
    static float ClockwiseAngle(Vector2 start, Vector2 end);
    /// Turned towards `to` by at most `angleLimit`, keeping its length.
    static Vector2 RotateTo(Vector2 from, Vector2 to, float angleLimit);

    /// The nearest of `EightDir`; a zero vector gives up.
    static Vector2 ToEightDir(Vector2 dir);
    /// The one of `EightDir` at or anticlockwise of the direction, for an AI that turns only one way.
    static Vector2 ToEightDirForAI(Vector2 dir);
    static Vector2 ToTwelveDir(Vector2 dir);

    static float Length(float source) { return std::abs(source); }
    /// 1, -1, or 0 for either zero.
    static float Normal(float source) { return source > 0 ? 1.0f : source < 0 ? -1.0f : 0.0f; }
    /// Each component up to the next whole number.
    static IntVector2 ToIntVector2(Vector2 sender) { return {CeilToInt(sender.x), CeilToInt(sender.y)}; }

    /// Turns the node in the world so that its up axis points along the direction.
    static void LockAt2D(Node& source, Vector2 direction);

private:
    template <glm::length_t N>
    static glm::vec<N, float> WithComponent(glm::vec<N, float> vector, int axis, float value)
    {
        vector[axis] = value;
        return vector;
    }

    static float Cross(Vector2 start, Vector2 end) { return start.x * end.y - start.y * end.x; }
};

} // namespace ringpath::framework
