#pragma once

#include "engine/core/Format.h"

#include <ranges>
#include <string>

// Collections written out as text.
namespace ringpath::framework::OtherTool {

/// Each element's text, with the separator between two.
template <std::ranges::input_range List>
std::string ListToString(const List& list, std::string_view splitChar)
{
    std::string text;
    bool isFirst = true;
    for (const auto& element : list) {
        if (!std::exchange(isFirst, false))
            text += splitChar;
        text += ToText(element);
    }
    return text;
}

/// "key:value" and a line break for each entry, in the dictionary's order.
template <std::ranges::input_range Dictionary>
std::string DictToString(const Dictionary& dict)
{
    std::string text;
    for (const auto& [key, value] : dict)
        text += ToText(key) + ":" + ToText(value) + "\n";
    return text;
}

} // namespace ringpath::framework::OtherTool
