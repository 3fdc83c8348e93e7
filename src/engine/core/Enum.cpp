/*
 * The part of enum naming that needs no templates: both directions search a table of names and
 * numbers.
 */
#include "engine/core/Enum.h"

#include "engine/core/Parse.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace ringpath::engine {

std::string EnumName(std::span<const EnumMember> members, int value)
{
    // When several members share a value, the first one listed gives the name.
    const auto member = std::ranges::find(members, value, &EnumMember::value);
    return member != members.end() ? std::string(member->name) : std::to_string(value);
}

std::optional<int> ParseEnum(std::span<const EnumMember> members, std::string_view text)
{
    const auto member = std::ranges::find(members, Text::Trim(text), &EnumMember::name);
    // Names are tried first, and their case must match.
    return member != members.end() ? member->value : ParseInt(text);
}

} // namespace ringpath::engine
