#pragma once

#include "engine/core/Namespace.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ringpath::engine {

/// Writes a number the same way in every locale. The formats, with their results for 1234.5:
///
///     ""      1234.5     the shortest text that reads back as the same number
///     "F2"    1234.50    fixed decimals
///     "N0"    1,235      fixed decimals, in groups of three
///     "P0"    123450%    a percentage
///     "G3"    1.23E+03   at most so many significant digits
///     "0.##"  1234.5     each 0 is a digit, each # a digit if it is needed
///     "D3"    (integers) at least so many digits
///
/// A format rounds the shortest text as a reader would, halves away from zero, and never shows "-0".
/// Any other format is a `FormatError`.
std::string NumberText(std::int64_t number, std::string_view format);
std::string NumberText(std::uint64_t number, std::string_view format);
std::string NumberText(float number, std::string_view format);
std::string NumberText(double number, std::string_view format);

} // namespace ringpath::engine
