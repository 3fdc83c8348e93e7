#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>

// Colours from text, and the text renderer's size and colour tags.
namespace ringpath::framework::OtherTool {

/// Reads "RRGGBB" or "RRGGBBAA", with or without "#". Fewer than six characters give magenta; a pair that is not
/// hexadecimal, or too little left once "#" is gone, is a `FormatError`.
Color32 HexToColor(std::string_view hex);

/// The ratio is written as a percentage with one decimal.
std::string ToStringSize(std::string_view text, float sizeRatio);
/// The text followed by the badge at the ratio's size.
std::string ToStringBadge(std::string_view text, std::string_view badge, float sizeRatio);
/// Alpha is left out.
std::string ToStringColor(std::string_view text, Color color);
/// The colour goes in as it stands, without "#".
std::string ToStringColor(std::string_view text, std::string_view hexColor);

} // namespace ringpath::framework::OtherTool
