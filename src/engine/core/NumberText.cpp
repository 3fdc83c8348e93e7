/*
 * Formats numbers by working on their decimal digits instead of on binary values. `Write` deals
 * with NaN and the infinities, turns the rest into a `Decimal` by way of `to_chars`, and then
 * picks a layout: general for an empty format, else a picture of zeros, else a letter with a
 * precision. `Fixed` and `General` both round through `Rounded`, which works on a copy, so the
 * original digits stay intact.
 */
#include "engine/core/NumberText.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace ringpath::engine {
namespace {

/// How many digits stand on each side of the point.
struct Places {
    int leastWhole = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool isGrouped = false;
};

/// A number as decimal digits, so that rounding and percentages add no error of their own.
class Decimal {
public:
    // Takes finite numbers only. The value is 0.digits times ten to the power `wholeDigits`:
    // 1234.5 arrives as 1.2345e+03 and gives "12345" and 4, while 0.05 arrives as 5e-02 and gives
    // "5" and -1.
    template <class Number>
    explicit Decimal(Number number)
    {
        // Zero-filled because `to_chars` writes no terminator, and the text is read as a C string
        // below.
        std::array<char, 32> buffer{};
        if constexpr (std::is_integral_v<Number>)
            std::to_chars(buffer.begin(), buffer.end(), number);
        else
            std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::scientific);

        const std::string text = buffer.data();
        const std::size_t exponentAt = text.find('e');
        isNegative = text.starts_with('-');
        digits = text.substr(0, exponentAt);
        std::erase_if(digits, [](char each) { return each == '-' || each == '.'; });
        // An integer must be counted before its trailing zeros go: 1200 becomes "12" with 4 whole
        // digits.
        wholeDigits = exponentAt == text.npos ? Count() : std::stoi(text.substr(exponentAt + 1)) + 1;
        DropTrailingZeros();
    }

    int Count() const { return static_cast<int>(digits.size()); }

    Decimal Shifted(int powerOfTen) const
    {
        Decimal shifted = *this;
        // Zero keeps 0 whole digits, the one form that `DropTrailingZeros` gives it.
        shifted.wholeDigits += digits.empty() ? 0 : powerOfTen;
        return shifted;
    }

    std::string Fixed(Places places) const
    {
        // For 0.05 with one decimal this keeps -1 + 1 = 0 digits. The 5 rounds up into a new digit
        // "1" with `wholeDigits` 0, and the text is 0.1.
        const Decimal rounded = Rounded(wholeDigits + places.mostDecimals);
        const int whole = rounded.wholeDigits;
        const int decimals = std::max(rounded.Count() - whole, places.leastDecimals);

        // The sign goes when no digit survives: -0.04 with one decimal is 0.0.
        std::string text = isNegative && !rounded.digits.empty() ? "-" : "";
        // `left` counts the whole digits still to write, this one included, so 1234 gets its comma
        // after the 1, at `left` 4.
        for (int left = std::max(whole, places.leastWhole); left > 0; --left) {
            text += rounded.DigitAt(whole - left);
            if (places.isGrouped && left > 1 && left % 3 == 1)
                text += ',';
        }
        if (decimals > 0)
            text += '.';
        for (int place = 0; place < decimals; ++place)
            text += rounded.DigitAt(whole + place);
        return text;
    }

    /// With an exponent only when the number is tiny, or has more whole digits than significant ones.
    std::string General(int significant) const
    {
        constexpr int leastPlainExponent = -7;
        const Decimal rounded = Rounded(significant);
        // Enough decimals for the smallest plain exponent, so `Fixed` does not round a second
        // time.
        const Places asNeeded{.mostDecimals = significant - leastPlainExponent};
        // Taken after rounding, which can add a whole digit: 999.6 to three digits becomes "1"
        // with 4 whole digits, hence 1E+03. Zero gives -1 and so is written plainly.
        const int exponent = rounded.wholeDigits - 1;
        if (exponent >= leastPlainExponent && exponent < significant)
            return rounded.Fixed(asNeeded);
        return fmt::format("{}E{:+03}", rounded.Shifted(-exponent).Fixed(asNeeded), exponent);
    }

private:
    // Positions beyond either end read as zero, which supplies the padding and lets trailing zeros
    // be dropped.
    char DigitAt(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }

    Decimal Rounded(int digitsKept) const
    {
        Decimal rounded = *this;
        rounded.digits.resize(std::clamp(digitsKept, 0, Count()));
        // Looks at the uncut digits of this object. A `digitsKept` below zero or past the end
        // reads '0' and rounds nothing up.
        if (DigitAt(digitsKept) >= '5')
            rounded.RaiseLastDigit();
        rounded.DropTrailingZeros();
        return rounded;
    }

    void RaiseLastDigit()
    {
        // Nines that carry are removed, since missing digits read as zero. 9.96 to one decimal
        // goes from "99" to "1" with 2 whole digits, so 10.0.
        while (digits.ends_with('9'))
            digits.pop_back();
        if (digits.empty()) {
            digits = "1";
            ++wholeDigits;
        } else {
            ++digits.back();
        }
    }

    void DropTrailingZeros()
    {
        while (digits.ends_with('0'))
            digits.pop_back();
        if (digits.empty())
            wholeDigits = 0;
    }

    bool isNegative = false;
    /// No zero at either end, so zero itself has none.
    std::string digits;
    /// How many digits lie before the point; negative when zeros follow it.
    int wholeDigits = 0;
};

int TakeRun(std::string_view& text, char letter)
{
    // The search gives npos when the letter fills the text, hence the `min`.
    const std::size_t length = std::min(text.find_first_not_of(letter), text.size());
    text.remove_prefix(length);
    return static_cast<int>(length);
}

/// Reads a format such as "00" or "0.0#".
std::optional<Places> ReadPicture(std::string_view format)
{
    Places places{.leastWhole = TakeRun(format, '0')};
    if (TakeRun(format, '.') == 1) {
        places.leastDecimals = TakeRun(format, '0');
        places.mostDecimals = places.leastDecimals + TakeRun(format, '#');
    }
    // Leftover characters or no leading zero mean that this is no picture, and "F2" goes on to the
    // letter formats.
    return format.empty() && places.leastWhole > 0 ? std::optional(places) : std::nullopt;
}

/// Reads the one or two digits after a format's letter.
std::optional<int> ReadPrecision(std::string_view digits)
{
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != digits.npos)
        return std::nullopt;
    return std::stoi(std::string(digits));
}

template <class Number>
std::string Write(Number number, std::string_view format)
{
    // The largest 64-bit integer has 20 digits and a shortest double at most 17, so nothing is
    // rounded. From 1e20 up an exponent appears.
    constexpr int moreDigitsThanAnyNumberHas = 20;
    // NaN and the infinities return before the format is read, so even a bad format is accepted
    // for them.
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";

    const Decimal decimal(number);
    if (format.empty())
        return decimal.General(moreDigitsThanAnyNumberHas);
    if (const std::optional<Places> places = ReadPicture(format))
        return decimal.Fixed(*places);

    // The format is not empty here, so `substr(1)` cannot throw.
    if (const std::optional<int> precision = ReadPrecision(format.substr(1))) {
        const char letter = format.front();
        const Places fixed{.leastDecimals = *precision, .mostDecimals = *precision, .isGrouped = letter == 'N'};
        if (letter == 'F' || letter == 'N')
            return decimal.Fixed(fixed);
        if (letter == 'P')
            return decimal.Shifted(2).Fixed(fixed) + '%';
        if (letter == 'G' && *precision > 0)
            return decimal.General(*precision);
        // D0 still writes one digit, so zero does not come out blank. For a float, D falls through
        // to the error.
        if (letter == 'D' && std::is_integral_v<Number>)
            return decimal.Fixed({.leastWhole = std::max(*precision, 1)});
    }
    throw FormatError(fmt::format("\"{}\" is not a format for the number {}", format, number));
}

} // namespace

std::string NumberText(std::int64_t number, std::string_view format)
{
    return Write(number, format);
}

std::string NumberText(std::uint64_t number, std::string_view format)
{
    return Write(number, format);
}

// Kept apart from double, because widening 0.1f first would print 0.10000000149011612.
std::string NumberText(float number, std::string_view format)
{
    return Write(number, format);
}

std::string NumberText(double number, std::string_view format)
{
    return Write(number, format);
}

} // namespace ringpath::engine
