/*
 * Turns hexadecimal text into a colour and wraps text in size and colour tags. HexToColor cuts its
 * input into pairs and leaves each to HexByte, which rejects bad digits. The tag functions only
 * join strings, so their text goes in unescaped and tags already inside it stay active.
 */
#include "framework/text/RichText.h"

#include "engine/core/Error.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"

namespace ringpath::framework::OtherTool {
namespace {

std::uint8_t HexByte(std::string_view pair)
{
    // Blanks around a digit are dropped, so a pair such as " F" reads as 15; a pair of blanks ends
    // up empty and is refused below.
    const std::string digits = Text::Trim(pair);
    int value = 0;
    for (const char digit : digits) {
        const int nibble = digit >= '0' && digit <= '9'   ? digit - '0'
                           : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                           : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                          : -1;
        if (nibble < 0)
            throw FormatError("\"" + std::string(pair) + "\" is not a hexadecimal byte");
        // "7F" gives 7, then 7 * 16 + 15 = 127.
        value = value * 16 + nibble;
    }
    if (digits.empty())
        throw FormatError("a colour has an empty channel");
    return static_cast<std::uint8_t>(value);
}

} // namespace

Color32 HexToColor(std::string_view hex)
{
    // Measured with any "#" still in place: "#FFF" has four characters and gives magenta, while
    // "#12345" passes here and throws below with five digits left.
    if (hex.size() < 6)
        return {255, 0, 255, 255};
    const std::string digits = Text::Replace(hex, "#", "");
    if (digits.size() < 6)
        throw FormatError("\"" + std::string(hex) + "\" has too few digits for a colour");
    const std::string_view view = digits;
    // Alpha is read only from exactly eight digits; with any other length it is 255 and digits
    // after the sixth are ignored.
    return {HexByte(view.substr(0, 2)), HexByte(view.substr(2, 2)), HexByte(view.substr(4, 2)),
            digits.size() == 8 ? HexByte(view.substr(6, 2)) : std::uint8_t{255}};
}

std::string ToStringSize(std::string_view text, float sizeRatio)
{
    return "<size=" + NumberText(sizeRatio, "P1") + ">" + std::string(text) + "</size>";
}

std::string ToStringBadge(std::string_view text, std::string_view badge, float sizeRatio)
{
    return std::string(text) + ToStringSize(badge, sizeRatio);
}

std::string ToStringColor(std::string_view text, Color color)
{
    return ToStringColor(text, color.ToHex());
}

std::string ToStringColor(std::string_view text, std::string_view hexColor)
{
    return "<color=#" + std::string(hexColor) + ">" + std::string(text) + "</color>";
}

} // namespace ringpath::framework::OtherTool
