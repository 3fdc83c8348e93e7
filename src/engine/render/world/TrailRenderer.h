#pragma once

#include "engine/render/world/RibbonRenderer.h"

namespace ringpath::engine {

/// A ribbon that starts at its node and runs back along the way that the node has come.
class TrailRenderer : public RibbonRenderer {
public:
    /// Seconds of game time for which the way is kept.
    float time = 0.3f;

    /// For a node that has jumped.
    void Clear();
    /// The newest first.
    std::span<const Vector3> Points() const { return points; }

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    void Draw(DrawList& list, const WorldView& view) const override;

    std::vector<Vector3> points;
    std::vector<double> passedAt;

    RINGPATH_FIELDS(TrailRenderer, RibbonRenderer, time)
};

} // namespace ringpath::engine
