#pragma once

#include "engine/core/Vector.h"

namespace ringpath::engine {

/// A box whose edges run along the world's axes.
struct Bounds {
    Vector3 min;
    Vector3 max;

    Vector3 Center() const { return (min + max) / 2.0f; }
    Vector3 Size() const { return max - min; }
    Bounds Including(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// Touching counts.
    bool Intersects(const Bounds& other) const
    {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
};

} // namespace ringpath::engine
