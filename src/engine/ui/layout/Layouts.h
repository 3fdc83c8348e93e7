#pragma once

#include "engine/ui/RectTransform.h"

namespace ringpath::engine {

/// Keeps track of the layouts and size fitters that are out of date, and works them out before the frame is drawn.
class Layouts {
public:
    Layouts();

    /// Lays out everything at and below a node within this call, active or not.
    static void Rebuild(Ref<Node> node);
    /// Brings every active canvas up to date within this call. It costs next to nothing when they are.
    static void RebuildAll();

    /// What the rectangle asks for, from its layout element, its stated size or else its content.
    /// `width` counts only for the height.
    static const Extent& Measure(RectTransform& rect, Axis axis, float width = 0)
    {
        const RectTransform::LayoutCache& cache = rect.layout;
        if (!cache.isMeasured[axis] || (axis == AxisY && cache.atWidth != width))
            MeasureAnew(rect, axis, width);
        return cache.extents[axis];
    }

    /// What the rectangle asks for may have changed.
    static void MarkChanged(RectTransform& rect);
    /// It asks for the same, but its children have to be placed again.
    static void MarkStale(RectTransform& rect);
    /// For a layout: gives a child its place inside `area`, which is the layout's own rectangle.
    static void Place(RectTransform& child, const Rect& place, const Rect& area);

private:
    static void MeasureAnew(RectTransform& rect, Axis axis, float width);
    static void Fit(RectTransform& rect);
    static void Arrange(RectTransform& rect);

    std::vector<Ref<RectTransform>> queue;
};

} // namespace ringpath::engine
