#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/NumberText.h"

#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace ringpath::engine {

/// A value as the player reads it: a number in a format of `NumberText`, True or False, an enum member's name,
/// a vector as "(x, y)", or whatever the value's own `ToString` gives. Text takes no notice of the format.
template <class T>
std::string ToText(const T& value, std::string_view format = {})
{
    static_assert(!std::same_as<T, char> && !std::same_as<T, char32_t>, "pass a character as text");

    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::floating_point<T>) {
        return NumberText(value, format);
    } else if constexpr (std::integral<T>) {
        return NumberText(std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>{value}, format);
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (requires { value.ToString(); }) {
        if constexpr (requires { value.ToString(format); })
            if (!format.empty())
                return value.ToString(format);
        return value.ToString();
    } else {
        static_assert(requires { T::length(); }, "this type has no text: give it a ToString(), or RINGPATH_ENUM");
        std::string text = "(";
        for (int axis = 0; axis < T::length(); ++axis)
            text += (axis > 0 ? ", " : "") + ToText(value[axis], format);
        return text + ")";
    }
}

/// Refers to one argument of `Format` for the length of the call.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value)
        : value(static_cast<const void*>(&value)), write([](const void* erased, std::string_view format) {
              return ToText(*static_cast<const T*>(erased), format);
          })
    {}

    std::string Write(std::string_view format) const { return write(value, format); }

private:
    const void* value;
    std::string (*write)(const void*, std::string_view);
};

std::string FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);
/// The same over arguments gathered at run time.
std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the placeholders of a pattern that may come from content, such as "{1} +{0:F1}", by `ToText`. A brace is
/// written by doubling it. A bad placeholder is a `FormatError`; an unused argument is fine.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatArguments(pattern, {FormatArgument(args)...});
}

/// None when the pattern is bad.
template <class... Args>
std::optional<std::string> TryFormat(std::string_view pattern, const Args&... args)
{
    try {
        return Format(pattern, args...);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

} // namespace ringpath::engine
