#pragma once

#include "engine/render/world/WorldRenderer.h"

namespace ringpath::engine {

/// A band through points that always faces the viewer. Its width and colour change evenly from point to point, and
/// the material's texture runs once along it.
class RibbonRenderer : public WorldRenderer {
public:
    /// In world units.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white;
    Color endColor = Color::white;

protected:
    void DrawRibbon(DrawList& list, const WorldView& view, std::span<const Vector3> points,
                    const Matrix& toScreen) const;

private:
    /// Kept only for its memory.
    mutable DrawMesh onScreen;

    RINGPATH_FIELDS(RibbonRenderer, WorldRenderer, startWidth, endWidth, startColor, endColor)
};

} // namespace ringpath::engine
