#pragma once

#include "engine/core/Vector.h"

namespace ringpath::framework::detail {

template <glm::length_t N>
struct RaySegment {
    glm::vec<N, float> direction;
    /// 0 when the ray has nowhere to go, and is then no query at all.
    float distance;
};

template <glm::length_t N>
RaySegment<N> RayBetween(glm::vec<N, float> start, glm::vec<N, float> end)
{
    const glm::vec<N, float> direction = end - start;
    const float distance = glm::length(direction);
    return {direction, distance > 0 ? distance : 0};
}

} // namespace ringpath::framework::detail
