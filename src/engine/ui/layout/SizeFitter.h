#pragma once

#include "engine/ui/UiComponent.h"

namespace ringpath::engine {

/// Gives its rectangle the width or height that its label or layout prefers. It grows around its pivot.
class SizeFitter final : public UiComponent {
public:
    bool Fits(Axis axis) const { return axis == AxisX ? width : height; }
    void SetFitsHeight(bool fits) { SetLayoutField(height, fits); }

private:
    void OnEnable() override { MarkLayoutChanged(); }
    void OnDisable() override { MarkLayoutChanged(); }
    void OnRectChanged() override;

    bool width = false;
    bool height = false;

    RINGPATH_FIELDS(SizeFitter, UiComponent, width, height)
};

} // namespace ringpath::engine
