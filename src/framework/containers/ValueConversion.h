#pragma once

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"

#include <concepts>
#include <string>
#include <string_view>

namespace ringpath::framework {

/// Numbers, truth values, enums and text, which tables and dictionaries convert into one another.
template <class T>
concept ConvertibleValue = std::is_arithmetic_v<T> || NamedEnum<T> || std::convertible_to<const T&, std::string_view>;

namespace detail {

[[noreturn]] void ThrowUnconvertible(std::string_view value, std::string_view target);

template <class To>
constexpr std::string_view TargetName()
{
    if constexpr (std::same_as<To, bool>)
        return "a truth value";
    else if constexpr (std::integral<To>)
        return "a whole number in range";
    else if constexpr (std::floating_point<To>)
        return "a number";
    else
        return "a member of the enum";
}

template <class To>
To FromText(std::string_view text)
{
    std::optional<To> value;
    if constexpr (std::same_as<To, bool>) {
        value = ParseBool(text);
    } else if constexpr (NamedEnum<To>) {
        value = ParseEnum<To>(text);
    } else if constexpr (std::integral<To>) {
        if (const std::optional<std::int64_t> whole = ParseLong(text); whole && std::in_range<To>(*whole))
            value = static_cast<To>(*whole);
    } else {
        value = static_cast<std::optional<To>>(ParseDouble(text));
    }
    if (!value)
        ThrowUnconvertible(text, TargetName<To>());
    return *value;
}

/// Between numbers, truth values and enums. A fraction rounds to the nearest whole number, halves to even.
template <class To, class From>
To FromNumber(From value)
{
    if constexpr (std::same_as<To, bool>) {
        return value != From{};
    } else if constexpr (NamedEnum<From>) {
        return FromNumber<To>(static_cast<std::underlying_type_t<From>>(value));
    } else if constexpr (NamedEnum<To>) {
        return static_cast<To>(FromNumber<std::underlying_type_t<To>>(value));
    } else if constexpr (std::floating_point<To> || std::same_as<From, bool>) {
        return static_cast<To>(value);
    } else if constexpr (std::floating_point<From>) {
        const double whole = Round(static_cast<double>(value));
        if (!(whole >= static_cast<double>(std::numeric_limits<To>::min()) &&
              whole <= static_cast<double>(std::numeric_limits<To>::max())))
            ThrowUnconvertible(ToText(value), TargetName<To>());
        return static_cast<To>(whole);
    } else {
        if (!std::in_range<To>(value))
            ThrowUnconvertible(ToText(value), TargetName<To>());
        return static_cast<To>(value);
    }
}

} // namespace detail

/// A value that already has the type passes unchanged. One that cannot be converted, such as text that is no number
/// or a number out of the target's range, is a `FormatError`.
template <ConvertibleValue To, ConvertibleValue From>
To ConvertValue(const From& value)
{
    constexpr bool isTextFrom = std::convertible_to<const From&, std::string_view>;
    if constexpr (std::same_as<To, From>)
        return value;
    else if constexpr (std::same_as<To, std::string>)
        return ToText(value);
    else if constexpr (isTextFrom)
        return detail::FromText<To>(std::string_view(value));
    else
        return detail::FromNumber<To>(value);
}

} // namespace ringpath::framework
