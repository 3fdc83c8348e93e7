#pragma once

#include <string>
#include <string_view>

// Cutting and filtering text, counted in characters.
namespace ringpath::framework::OtherTool {

bool IsNullOrEmpty(std::string_view text);
/// A range outside the text is an `Error`.
std::string Substring_Quick(std::string_view text, int start, int length);
/// Cuts the text before the Chinese character (U+4E00 to U+9FA5) that would pass the count; what lies between the
/// last one kept and that one stays.
std::string StringLimitChineseCharacters(std::string_view input, int maxChineseCount);
/// The characters of the first text that do not occur in the second, in order and with repeats.
std::string SubtractStrings(std::string_view stringA, std::string_view stringB);

} // namespace ringpath::framework::OtherTool
