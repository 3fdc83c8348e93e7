#pragma once

#include "engine/core/Color.h"

namespace ringpath::framework {

/// Colours as whole numbers in the RGB, HSV and HSL models, and the conversions among them. Hue is in degrees and
/// every other channel runs from 0 to 255. The setters clamp; the constructors take the channels as they come.
class ColorSwitch {
public:
    struct ColorRGB {
        int r = 0;
        int g = 0;
        int b = 0;

        ColorRGB() = default;
        ColorRGB(int r, int g, int b) : r(r), g(g), b(b) {}
        /// Each channel times 255, cut toward zero; the alpha is dropped.
        explicit ColorRGB(Color color);

        int R() const { return r; }
        int G() const { return g; }
        int B() const { return b; }
        void SetR(int value) { r = ByteChannel(value); }
        void SetG(int value) { g = ByteChannel(value); }
        void SetB(int value) { b = ByteChannel(value); }

        /// Opaque.
        Color GetColor() const;
    };

    struct ColorHSV {
        int h = 0;
        int s = 0;
        int v = 0;

        ColorHSV() = default;
        ColorHSV(int h, int s, int v) : h(h), s(s), v(v) {}

        int H() const { return h; }
        int S() const { return s; }
        int V() const { return v; }
        void SetH(int value) { h = HueChannel(value); }
        void SetS(int value) { s = ByteChannel(value); }
        void SetV(int value) { v = ByteChannel(value); }
    };

    struct ColorHSL {
        int h = 0;
        int s = 0;
        int l = 0;

        ColorHSL() = default;
        ColorHSL(int h, int s, int l) : h(h), s(s), l(l) {}

        int H() const { return h; }
        int S() const { return s; }
        int L() const { return l; }
        void SetH(int value) { h = HueChannel(value); }
        void SetS(int value) { s = ByteChannel(value); }
        void SetL(int value) { l = ByteChannel(value); }
    };

    /// Every result is cut toward zero, so a round trip may lose a little.
    class ColorHelper {
    public:
        static ColorHSV RgbToHsv(const ColorRGB& rgb);
        /// A hue of exactly 360 counts as 359, and is set so in `hsv` too.
        static ColorRGB HsvToRgb(ColorHSV& hsv);
        static ColorHSL RgbToHsl(const ColorRGB& rgb);
        static ColorRGB HslToRgb(const ColorHSL& hsl);
    };

private:
    static int ByteChannel(int value);
    static int HueChannel(int value);
};

} // namespace ringpath::framework
