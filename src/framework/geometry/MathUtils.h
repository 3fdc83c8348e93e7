#pragma once

#include "engine/core/Vector.h"

namespace ringpath::framework {

class MathUtils {
public:
    /// Strictly nearer, in single precision; equal distances give false.
    static bool IsADistanceToBCloserThanC(Vector3 source, Vector3 b, Vector3 c)
    {
        return glm::distance(source, b) < glm::distance(source, c);
    }
};

} // namespace ringpath::framework
