#pragma once

#include "engine/core/Namespace.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

// The arithmetic of the rules. Every function here is defined for every input, NaN and infinity included.
namespace ringpath::engine {

inline constexpr float pi = std::numbers::pi_v<float>;

/// Towards zero. A value out of range gives the nearest int, and NaN gives 0; so too in the other conversions.
template <std::floating_point T>
constexpr int TruncateToInt(T value)
{
    constexpr T limit = 2147483648.0;
    if (value >= limit)
        return std::numeric_limits<int>::max();
    if (value <= -limit)
        return std::numeric_limits<int>::min();
    return value == value ? static_cast<int>(value) : 0;
}

/// To the nearest whole number, halves to even.
template <std::floating_point T>
T Round(T value)
{
    return std::rint(value);
}

/// Halves go to even.
int RoundToInt(std::floating_point auto value)
{
    return TruncateToInt(Round(value));
}

int FloorToInt(std::floating_point auto value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(std::floating_point auto value)
{
    return TruncateToInt(std::ceil(value));
}

/// NaN gives `min`. The bounds may cross: `min` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max)
{
    if (!(value >= min))
        return min;
    return value > max ? max : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

/// For vectors and colours.
template <class T>
    requires std::is_class_v<T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

constexpr float LerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}

/// For vectors and colours; `t` is clamped to 0..1.
template <class T>
    requires std::is_class_v<T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Like `Lerp`, but slow at both ends.
constexpr float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// 1 or -1; zero counts as positive.
constexpr float Sign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

/// Steps towards the target without passing it.
inline float MoveTowards(float current, float target, float maxStep)
{
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

/// Wraps a value, negative ones too, into 0..length; 0 unless the length is positive.
inline float Repeat(float value, float length)
{
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

/// Equal to within a millionth of the larger magnitude.
inline bool Approximately(float a, float b)
{
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

constexpr int WrappingAdd(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr int WrappingSubtract(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr int WrappingMultiply(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

/// The count is taken modulo 32.
constexpr int WrappingShiftLeft(int value, int count)
{
    return static_cast<int>(static_cast<std::uint32_t>(value) << (count & 31));
}

/// The count is taken modulo 32, and the sign is kept.
constexpr int WrappingShiftRight(int value, int count)
{
    return value >> (count & 31);
}

} // namespace ringpath::engine
