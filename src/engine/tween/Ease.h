#pragma once

#include "engine/core/Enum.h"

namespace ringpath::engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    OutQuart,
    InOutSine,
    InExpo,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    OutElastic,
};
RINGPATH_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InQuart, OutQuart, InOutSine, InExpo,
              OutCirc, InOutCirc, InBack, OutBack, OutElastic)

/// Makes a back ease overshoot by a tenth.
constexpr float defaultEaseStrength = 1.70158f;

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1 on. `strength` is the overshoot of the back eases and the
/// amplitude of the elastic one, which counts as at least 1.
float Evaluate(Ease ease, float t, float strength = defaultEaseStrength);

} // namespace ringpath::engine
