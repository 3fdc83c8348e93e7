#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace ringpath::engine {

/// Draws a silhouette of its node's graphic behind it, a little to one side.
class Shadow : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    Vector2 Distance() const { return distance; }

    /// One silhouette is drawn for each, at the distance multiplied by it.
    virtual std::span<const Vector2> Directions() const;

private:
    Color color{0, 0, 0, 0.5f};
    Vector2 distance{2, -2};

    RINGPATH_FIELDS(Shadow, Component, color, distance)
};

} // namespace ringpath::engine
