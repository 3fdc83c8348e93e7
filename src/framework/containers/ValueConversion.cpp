/*
 * Words failed conversions: "300" read as a `uint8_t` gives `"300" is not a whole number in
 * range`.
 */
#include "framework/containers/ValueConversion.h"

#include <fmt/format.h>

namespace ringpath::framework::detail {

void ThrowUnconvertible(std::string_view value, std::string_view target)
{
    throw FormatError(fmt::format("\"{}\" is not {}", value, target));
}

} // namespace ringpath::framework::detail
