#pragma once

#include "engine/core/Math.h"
#include "engine/core/Vector.h"

#include <string>
#include <string_view>

namespace ringpath::framework {

/// A cell of a grid. Arithmetic wraps instead of overflowing, and a division by zero gives 0 in that component.
/// Its orderings hold when either component satisfies them, which makes `<` and `>=` a test of leaving a range.
struct IntVector2 {
    int x = 0;
    int y = 0;

    static const IntVector2 zero, one, up, down, left, right;

    /// "x,y", which `Parse` reads back.
    std::string ToString() const;
    /// Reads the first two parts between commas, each a whole number with blanks allowed around it. A missing part
    /// or one that is no number is a `FormatError`.
    static IntVector2 Parse(std::string_view source);

    Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    /// The squares are summed as ints.
    float magnitude() const;
    int GetHashCode() const { return WrappingSubtract(x, y); }

    /// Counts on as a two-level counter: y runs up to `height` - 1, then x moves on and y starts again. The caller
    /// tests x against its own limit.
    void Iterator(int width, int height);
    /// x from [min.x, max.x), then y from [min.y, max.y), by the rules' chance.
    static IntVector2 RandomRange(IntVector2 min, IntVector2 max);

    friend constexpr IntVector2 operator+(IntVector2 a, IntVector2 b)
    {
        return {WrappingAdd(a.x, b.x), WrappingAdd(a.y, b.y)};
    }
    friend constexpr IntVector2 operator-(IntVector2 a, IntVector2 b)
    {
        return {WrappingSubtract(a.x, b.x), WrappingSubtract(a.y, b.y)};
    }
    friend constexpr IntVector2 operator*(IntVector2 a, IntVector2 b)
    {
        return {WrappingMultiply(a.x, b.x), WrappingMultiply(a.y, b.y)};
    }
    friend constexpr IntVector2 operator/(IntVector2 a, IntVector2 b) { return {Divide(a.x, b.x), Divide(a.y, b.y)}; }
    friend constexpr IntVector2 operator+(IntVector2 a, int b) { return a + IntVector2{b, b}; }
    friend constexpr IntVector2 operator-(IntVector2 a, int b) { return a - IntVector2{b, b}; }
    friend constexpr IntVector2 operator*(IntVector2 a, int b) { return a * IntVector2{b, b}; }
    friend constexpr IntVector2 operator/(IntVector2 a, int b) { return a / IntVector2{b, b}; }
    friend Vector2 operator*(IntVector2 a, float b) { return a.ToVector2() * b; }

    friend constexpr bool operator==(IntVector2, IntVector2) = default;
    friend constexpr bool operator<(IntVector2 a, IntVector2 b) { return a.x < b.x || a.y < b.y; }
    friend constexpr bool operator>(IntVector2 a, IntVector2 b) { return a.x > b.x || a.y > b.y; }
    friend constexpr bool operator<=(IntVector2 a, IntVector2 b) { return a.x <= b.x || a.y <= b.y; }
    friend constexpr bool operator>=(IntVector2 a, IntVector2 b) { return a.x >= b.x || a.y >= b.y; }
    friend constexpr bool operator<(IntVector2 a, int b) { return a < IntVector2{b, b}; }
    friend constexpr bool operator>(IntVector2 a, int b) { return a > IntVector2{b, b}; }
    friend constexpr bool operator<=(IntVector2 a, int b) { return a <= IntVector2{b, b}; }
    friend constexpr bool operator>=(IntVector2 a, int b) { return a >= IntVector2{b, b}; }

    /// Towards zero; 0 for a zero divisor, and the least int divided by -1 wraps.
    static constexpr int Divide(int a, int b)
    {
        if (b == 0)
            return 0;
        return b == -1 ? WrappingSubtract(0, a) : a / b;
    }
};

inline constexpr IntVector2 IntVector2::zero{0, 0}, IntVector2::one{1, 1}, IntVector2::up{0, 1},
    IntVector2::down{0, -1}, IntVector2::left{-1, 0}, IntVector2::right{1, 0};

} // namespace ringpath::framework
