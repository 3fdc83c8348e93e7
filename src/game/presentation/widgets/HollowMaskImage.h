#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"

namespace ringpath::engine {
class RectTransform;
}

namespace ringpath::game {

/// The tutorial's spotlight: a full-screen image with a rectangular hole, framed by a border that fades inwards. It
/// takes every tap, the hole's too, and tells its owner whether a tap landed in the hole.
class HollowMaskImage : public Image, public PointerClickHandler {
public:
    /// When set, the hole follows this rectangle.
    OptionalRef<RectTransform> hollowRect;
    /// Of the band inside the hole, in the image's units.
    float borderWidth = 8;
    Color borderColor{1, 235.0f / 255, 4.0f / 255, 1};

    /// For a tap inside the hole, edges included.
    Action OnHollowClicked;
    /// When set, for every tap instead.
    Action OnAnywhereClicked;

    /// In the image's own units, around its pivot.
    void SetHollow(Vector2 center, Vector2 size);
    void SetHollowRect(Ref<RectTransform> rect);
    void UpdateFromRect();

    Vector2 HollowCenter() const { return _hollowCenter; }
    Vector2 HollowSize() const { return _hollowSize; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnPopulateMesh(DrawMesh& toFill) override;
    void OnLateUpdate() override;

private:
    Vector2 _hollowCenter{0};
    Vector2 _hollowSize{0};

    RINGPATH_FIELDS(HollowMaskImage, Image, hollowRect, borderWidth, borderColor)
};

} // namespace ringpath::game
