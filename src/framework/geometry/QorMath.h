#pragma once

#include "engine/core/Math.h"
#include "engine/core/Vector.h"

#include <cmath>

namespace ringpath::framework {

/// Float tools in the shape that chained value code reads best in: the value first, then what acts on it.
class QorMath {
public:
    /// The way from sender to target, at most `max` long.
    static float Delta(float sender, float target, float max) { return Clamp(target - sender, -max, max); }
    /// Sender moved towards target by at most `max`.
    static float DeltaPlus(float sender, float target, float max) { return sender + Delta(sender, target, max); }
    static float Plus(float sender, float value) { return sender + value; }
    static float Pow(float sender, float power) { return std::pow(sender, power); }
    /// Of radians.
    static float Sin(float sender) { return std::sin(sender); }
    /// Of sender × ratio, worked out in double precision.
    static float Sin(float sender, float ratio)
    {
        return static_cast<float>(std::sin(static_cast<double>(sender) * static_cast<double>(ratio)));
    }
    static float Abs(float sender) { return std::abs(sender); }
    /// The ratio is not clamped.
    static float Lerp(float sender, float target, float ratio) { return LerpUnclamped(sender, target, ratio); }
    /// The ratio is clamped to 0 .. 1.
    static Vector3 Lerp(Vector3 sender, Vector3 target, float ratio) { return engine::Lerp(sender, target, ratio); }
    /// `min` is tested first, so it wins when the bounds cross.
    static float Clamp(float sender, float min, float max) { return engine::Clamp(sender, min, max); }
};

} // namespace ringpath::framework
