/*
 * Turns text into colours and back, with `Color32` between the two, so either way a channel is
 * reduced to one byte. A name is swapped for its hex form first, after which names and written hex
 * share one path.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace ringpath::engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"}, {"gray", "#808080"},    {"grey", "#808080"},   {"red", "#FF0000"},
    {"green", "#00FF00"}, {"blue", "#0000FF"},  {"yellow", "#FFFF00"},  {"orange", "#FFA500"}, {"purple", "#A020F0"},
    {"cyan", "#00FFFF"},  {"clear", "#0000"},   {"magenta", "#FF00FF"},
};

} // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    for (auto [name, hex] : namedColors)
        if (text == name)
            text = hex;
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    // Short forms give a channel one digit and long ones two. "#FFA500" fills three channels with
    // 255, 165 and 0, and alpha keeps its 255.
    const std::size_t digits = text.size() < 6 ? 1 : 2;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        // Parsing stops at the first character that is not a hex digit, so "1G" ends early and is
        // refused.
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits)
            return std::nullopt;
        // Doubles the digit: F is 15, and 15 * 17 is 255; A gives 170, which is AA.
        if (digits == 1)
            channels[i] *= 17;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]}.ToColor();
}

std::string Color::ToHex() const
{
    return ToHexWithAlpha().substr(0, 6);
}

std::string Color::ToHexWithAlpha() const
{
    const Color32 bytes = Color32::From(*this);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

} // namespace ringpath::engine
