/*
 * Replaces numbered placeholders such as "{0}" or "{1:F2}" with their arguments. The scan copies
 * plain text up to the next brace, undoes a doubled one, and hands anything else to `Fill`, whose
 * refusal becomes a `FormatError`.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <charconv>
#include <span>

namespace ringpath::engine {
namespace {

/// `placeholder` is what stands between the braces. None when it names no argument.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments)
{
    std::size_t index = 0;
    const auto [stop, error] = std::from_chars(placeholder.begin(), placeholder.end(), index);
    const std::string_view rest(stop, placeholder.end());
    // The index must be written out, so "{}" is refused. So is a nested "{0:{1}}", which arrives
    // here cut at its first closing brace, as "0:{1".
    if (error != std::errc() || index >= arguments.size() || rest.find('{') != rest.npos)
        return std::nullopt;
    if (rest.empty())
        return arguments[index].Write({});
    return rest.front() == ':' ? std::optional(arguments[index].Write(rest.substr(1))) : std::nullopt;
}

} // namespace

std::string FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments)
{
    // Naming the span type picks the other overload.
    return FormatArguments(pattern, std::span<const FormatArgument>(arguments.begin(), arguments.size()));
}

std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string text;
    std::string_view rest = pattern;
    while (true) {
        const std::size_t brace = rest.find_first_of("{}");
        text += rest.substr(0, brace);
        if (brace == rest.npos)
            return text;
        rest.remove_prefix(brace);

        // Must come before the search for a placeholder: "{{0}}" is the text "{0}", not an
        // argument.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }

        const std::size_t close = rest.find('}');
        // Zero means a lone closing brace, and `npos` an opening one that is never closed.
        const bool isPaired = close != 0 && close != rest.npos;
        const std::optional<std::string> filling = isPaired ? Fill(rest.substr(1, close - 1), arguments) : std::nullopt;
        if (!filling)
            throw FormatError(fmt::format("bad placeholder in \"{}\"", pattern));
        // The filling goes straight to the result and is not scanned again, so braces inside an
        // argument stay as they are.
        text += *filling;
        rest.remove_prefix(close + 1);
    }
}

} // namespace ringpath::engine
