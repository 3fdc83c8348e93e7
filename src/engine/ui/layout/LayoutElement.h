#pragma once

#include "engine/ui/UiComponent.h"

namespace ringpath::engine {

/// Says what its rectangle asks of a layout or size fitter, in place of what its content would. A negative value says
/// nothing.
class LayoutElement final : public UiComponent {
public:
    Vector2 Min() const { return min; }
    void SetPreferred(Vector2 size) { SetLayoutField(preferred, size); }
    void SetPreferredWidth(float width) { SetPreferred({width, preferred.y}); }
    void SetPreferredHeight(float height) { SetPreferred({preferred.x, height}); }
    /// The layout leaves it to its anchors.
    bool IsIgnored() const { return ignore; }

    void Override(Extent& extent, Axis axis) const;

private:
    void OnEnable() override { MarkSelfAndParent(); }
    void OnDisable() override { MarkSelfAndParent(); }
    void MarkSelfAndParent() const;

    Vector2 min{-1};
    Vector2 preferred{-1};
    /// Its share of the room that a row or column has left over.
    Vector2 flexible{-1};
    bool ignore = false;

    RINGPATH_FIELDS(LayoutElement, UiComponent, min, preferred, flexible, ignore)
};

} // namespace ringpath::engine
