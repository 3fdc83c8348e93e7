#pragma once

#include "engine/core/Namespace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ringpath::engine {

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static const Color white, black, clear, gray, red, green, blue, yellow, cyan, magenta;

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common name such as "orange".
    static std::optional<Color> Parse(std::string_view text);
    /// "RRGGBB", in capitals.
    std::string ToHex() const;
    /// "RRGGBBAA", in capitals.
    std::string ToHexWithAlpha() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float by) { return {x.r * by, x.g * by, x.b * by, x.a * by}; }
    friend bool operator==(Color, Color) = default;
};

inline constexpr Color Color::white{1, 1, 1}, Color::black{0, 0, 0}, Color::clear{0, 0, 0, 0},
    Color::gray{0.5f, 0.5f, 0.5f}, Color::red{1, 0, 0}, Color::green{0, 1, 0}, Color::blue{0, 0, 1},
    Color::yellow{1, 0.92f, 0.016f}, Color::cyan{0, 1, 1}, Color::magenta{1, 0, 1};

/// A colour in one byte a channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// Clamps and rounds each channel.
    static constexpr Color32 From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend bool operator==(Color32, Color32) = default;

private:
    static constexpr std::uint8_t Byte(float channel)
    {
        return channel >= 1 ? 255 : channel > 0 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 0; // NOLINT
    }
};

} // namespace ringpath::engine
