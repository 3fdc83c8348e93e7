#pragma once

#include "engine/core/Namespace.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <fmt/format.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Lists an enum's members, after its definition and in its namespace. It then has names in content, formats and logs.
#define RINGPATH_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
/// The same inside a class.
#define RINGPATH_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

namespace ringpath::engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

struct EnumMember {
    std::string_view name;
    int value;
};

template <NamedEnum E>
std::span<const EnumMember> EnumMembers()
{
    static constexpr auto members = []<template <class...> class List, class... Member>(List<Member...>) {
        return std::array{EnumMember{Member::name, static_cast<int>(Member::value)}...};
    }(boost::describe::describe_enumerators<E>{});
    return members;
}

std::string EnumName(std::span<const EnumMember> members, int value);
std::optional<int> ParseEnum(std::span<const EnumMember> members, std::string_view text);

/// The member's name, or the number when no member has that value.
template <NamedEnum E>
std::string EnumName(E value)
{
    return EnumName(EnumMembers<E>(), static_cast<int>(value));
}

/// Takes a member's exact name or any integer, with blanks around it allowed.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text)
{
    const std::optional<int> value = ParseEnum(EnumMembers<E>(), text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In the order listed.
template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>())
        values.push_back(static_cast<E>(member.value));
    return values;
}

} // namespace ringpath::engine

template <ringpath::engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(ringpath::engine::EnumName(value), context);
    }
};
