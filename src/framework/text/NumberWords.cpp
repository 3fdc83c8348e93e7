/*
 * Shortens large numbers for display, either by rounding up to a row of nines or by dividing into
 * units of ten thousand.
 */
#include "framework/text/NumberWords.h"

#include "engine/core/Math.h"
#include "engine/core/NumberText.h"

#include <array>
#include <cmath>

namespace ringpath::framework::OtherTool {

int FormatNumber(float input)
{
    // This also keeps zero and negative input away from the logarithm.
    if (input < 10000)
        return 9999;
    const int digits = FloorToInt(std::log10(input)) + 1;
    int nines = 0;
    for (int digit = 0; digit < digits; ++digit)
        nines = WrappingAdd(WrappingMultiply(nines, 10), 9);
    return nines;
}

std::string ToChineseNumber(double num)
{
    if (num < 10000)
        return NumberText(num, "");
    static constexpr std::array<const char*, 3> units{"万", "亿", "兆"};
    int divisions = 0;
    // 123456789 is divided twice to about 1.23, so units[1], 亿, is used. After three divisions the
    // rest stays in 兆, however large.
    while (divisions < 3 && num >= 10000) {
        num /= 10000;
        ++divisions;
    }
    return NumberText(num, "0.#") + units[divisions - 1];
}

} // namespace ringpath::framework::OtherTool
