/*
 * Parses by trying the text as it stands first and trimmed only if that fails, so a text that is
 * not a number is parsed twice before it gives none.
 */
#include "engine/core/Parse.h"

#include "engine/core/Text.h"

#include <charconv>
#include <cmath>

namespace ringpath::engine {
namespace {

template <class Number>
std::optional<Number> ParseExactly(std::string_view digits)
{
    // `from_chars` takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // fails; without the second test it would read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);

    Number value{};
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // `stop` short of `end` means left-over characters, as in "12x". `from_chars` also reads "inf"
    // and "nan" for real types, which the last test refuses.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// Nearly every text has no blanks, and trimming costs more than parsing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    const std::optional<Number> value = ParseExactly<Number>(text);
    return value ? value : ParseExactly<Number>(Text::Trim(text));
}

} // namespace

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text)
{
    const std::string word = Text::ToLower(Text::Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

} // namespace ringpath::engine
