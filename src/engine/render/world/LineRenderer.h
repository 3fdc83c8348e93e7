#pragma once

#include "engine/render/world/RibbonRenderer.h"

namespace ringpath::engine {

/// A ribbon through given points.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vector3> points;
    /// Whether the points are in the world, and not relative to its node.
    bool worldSpace = false;

private:
    void Draw(DrawList& list, const WorldView& view) const override;

    RINGPATH_FIELDS(LineRenderer, RibbonRenderer, points, worldSpace)
};

} // namespace ringpath::engine
