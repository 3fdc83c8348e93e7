/*
 * Builds the arithmetic of a four-component whole-number vector on one helper that applies a
 * two-argument operation to each component in turn. A plain int operand is first spread over all
 * four components, so it takes the same path as a vector.
 */
#include "framework/geometry/Vector4Int.h"

#include "engine/core/Error.h"
#include "engine/core/NumberText.h"
#include "framework/geometry/IntVector2.h"

#include <fmt/format.h>

#include <cmath>

namespace ringpath::framework {
namespace {

template <class Operation>
Vector4Int EachComponent(Vector4Int a, Vector4Int b, Operation operation)
{
    return {operation(a.x, b.x), operation(a.y, b.y), operation(a.z, b.z), operation(a.w, b.w)};
}

Vector4Int Same(int value)
{
    return {value, value, value, value};
}

} // namespace

// The const overload casts constness away and calls this one, so the body must only select a
// component and never write to it.
int& Vector4Int::operator[](int index)
{
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw Error(fmt::format("Invalid Vector4Int index: {}", index));
    }
}

// (1, 2, 3, 4) gives 1 + 4 + 9 + 16 = 30, and `magnitude` takes its root from this sum.
int Vector4Int::sqrMagnitude() const
{
    const Vector4Int squares = Scale(*this, *this);
    return WrappingAdd(WrappingAdd(squares.x, squares.y), WrappingAdd(squares.z, squares.w));
}

float Vector4Int::magnitude() const
{
    return std::sqrt(static_cast<float>(sqrMagnitude()));
}

Vector4Int Vector4Int::Min(Vector4Int a, Vector4Int b)
{
    return EachComponent(a, b, [](int p, int q) { return std::min(p, q); });
}

Vector4Int Vector4Int::Max(Vector4Int a, Vector4Int b)
{
    return EachComponent(a, b, [](int p, int q) { return std::max(p, q); });
}

Vector4Int Vector4Int::Scale(Vector4Int a, Vector4Int b)
{
    return EachComponent(a, b, WrappingMultiply);
}

// Multiplying between the steps makes the position count: (0, 0, 1, 0) gives 397, but (0, 0, 0, 1)
// gives 1.
int Vector4Int::GetHashCode() const
{
    int hash = WrappingMultiply(x, 397);
    hash = WrappingMultiply(hash ^ y, 397);
    hash = WrappingMultiply(hash ^ z, 397);
    return hash ^ w;
}

std::string Vector4Int::ToString(std::string_view format) const
{
    const auto text = [&](int value) { return NumberText(std::int64_t{value}, format); };
    return fmt::format("({}, {}, {}, {})", text(x), text(y), text(z), text(w));
}

Vector4Int operator+(Vector4Int a, Vector4Int b)
{
    return EachComponent(a, b, WrappingAdd);
}

Vector4Int operator-(Vector4Int a, Vector4Int b)
{
    return EachComponent(a, b, WrappingSubtract);
}

Vector4Int operator*(Vector4Int a, int b)
{
    return Vector4Int::Scale(a, Same(b));
}

// (7, -7, 1, 0) / 2 gives (3, -3, 0, 0).
Vector4Int operator/(Vector4Int a, int b)
{
    return EachComponent(a, Same(b), IntVector2::Divide);
}

} // namespace ringpath::framework
