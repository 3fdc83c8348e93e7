#pragma once

#include <concepts>
#include <string>

// Large numbers in short forms.
namespace ringpath::framework::OtherTool {

/// The largest number with as many digits as the input's whole part, and at least 9999: 12345 gives 99999. From a
/// billion on the nines no longer fit.
int FormatNumber(float input);

/// Below 10000 the number as it is; above, in units of 万, 亿 or 兆 with at most one decimal: 15000 gives 1.5万.
std::string ToChineseNumber(double num);
template <std::integral T>
std::string ToChineseNumber(T num)
{
    return ToChineseNumber(static_cast<double>(num));
}

} // namespace ringpath::framework::OtherTool
