#pragma once

#include "engine/ui/UiComponent.h"

namespace ringpath::engine {

/// The top of a piece of interface, drawn over the world. The outermost canvas covers the screen wherever its node's
/// ancestors are, and its node's own position and scale count from there. One inside another is an ordinary rectangle,
/// unless it overrides the order. Disabling it hides everything in it.
class Canvas final : public UiComponent {
public:
    /// Higher ones are drawn later; of equal ones, the last enabled.
    int SortingOrder() const { return order; }
    void SetSortingOrder(int newOrder) { order = newOrder; }

    /// Whether it is drawn by itself, and not as a part of the canvas around it.
    bool IsLayer() const { return isOutermost || overrideOrder; }
    /// Pixels to a unit.
    float ScaleFactor() const;

    /// Follows the screen's size and the scaler. Every frame does this.
    void FitScreen();

private:
    void OnPlaced(Keep keep) override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Canvas> Outer() const;

    int order = 0;
    /// For a canvas inside another: it is drawn in its own order, and no outer rectangle clips it.
    bool overrideOrder = false;
    bool isOutermost = false;
    float scaleFactor = 1;
    Vector2Int fittedScreen;

    RINGPATH_FIELDS(Canvas, UiComponent, order, overrideOrder)
};

} // namespace ringpath::engine
