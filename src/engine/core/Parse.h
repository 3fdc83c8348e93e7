#pragma once

#include "engine/core/Namespace.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Reads a whole text as one value, whatever the locale. A sign and surrounding white space are allowed. Anything
// else, or a value that the type cannot hold, gives none.
namespace ringpath::engine {

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
/// Takes a decimal point and an exponent. The result is always finite.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "True" or "False", in any case.
std::optional<bool> ParseBool(std::string_view text);

} // namespace ringpath::engine
