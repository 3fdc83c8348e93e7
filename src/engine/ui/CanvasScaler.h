#pragma once

#include "engine/scene/Component.h"

namespace ringpath::engine {

/// Scales the canvas on its node so that it is laid out at a reference size, whatever the screen's.
class CanvasScaler final : public Component {
public:
    void SetReferenceSize(Vector2 size);
    /// On a screen of another shape, 0 keeps the reference width, 1 the height, and between them it blends the two.
    float Match() const { return match; }
    void SetMatch(float share);

    float ScaleFor(Vector2 screenSize) const;

private:
    void OnEnable() override { RefitCanvas(); }
    void RefitCanvas() const;

    Vector2 reference{1080, 1920};
    float match = 0.5f;

    RINGPATH_FIELDS(CanvasScaler, Component, reference, match)
};

} // namespace ringpath::engine
