#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace ringpath::framework {

/// Four whole numbers. Arithmetic wraps instead of overflowing, and a division by zero gives 0.
struct Vector4Int {
    int x = 0;
    int y = 0;
    int z = 0;
    int w = 0;

    static const Vector4Int zero, one;

    void Set(int newX, int newY, int newZ, int newW) { *this = {newX, newY, newZ, newW}; }

    /// 0 to 3 are x to w; any other index is an `Error`.
    int& operator[](int index);
    int operator[](int index) const { return const_cast<Vector4Int&>(*this)[index]; }

    int sqrMagnitude() const;
    float magnitude() const;

    static Vector4Int Min(Vector4Int a, Vector4Int b);
    static Vector4Int Max(Vector4Int a, Vector4Int b);
    static Vector4Int Scale(Vector4Int a, Vector4Int b);
    void Scale(Vector4Int scale) { *this = Scale(*this, scale); }

    bool Equals(const Vector4Int& other) const { return *this == other; }
    int GetHashCode() const;
    /// "(1, 2, 3, 4)", each number written with a format of `NumberText`.
    std::string ToString(std::string_view format = {}) const;

    friend Vector4Int operator+(Vector4Int a, Vector4Int b);
    friend Vector4Int operator-(Vector4Int a, Vector4Int b);
    friend Vector4Int operator-(Vector4Int a) { return zero - a; }
    friend Vector4Int operator*(Vector4Int a, int b);
    friend Vector4Int operator*(int a, Vector4Int b) { return b * a; }
    /// Towards zero.
    friend Vector4Int operator/(Vector4Int a, int b);
    friend bool operator==(const Vector4Int&, const Vector4Int&) = default;
};

inline constexpr Vector4Int Vector4Int::zero{0, 0, 0, 0}, Vector4Int::one{1, 1, 1, 1};

} // namespace ringpath::framework
