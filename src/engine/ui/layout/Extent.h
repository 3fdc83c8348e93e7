#pragma once

#include "engine/core/Namespace.h"

namespace ringpath::engine {

/// An index into a `Vector2`.
enum Axis : int { AxisX, AxisY };

/// What a rectangle asks of a layout along one axis.
struct Extent {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
    /// The preferred length was stated, and not worked out from content, so it is not stretched across a row or column.
    bool isStated = false;
};

} // namespace ringpath::engine
