#pragma once

#include "engine/ui/Image.h"

namespace ringpath::game {

/// A bar that fills from the left or the bottom and keeps its nine-sliced look: the cell at the end of the fill is cut
/// off, its texture cropped rather than squeezed. A second fill, `opFillAmount` in `opColor`, is drawn over the first.
/// Whoever changes those two marks the mesh dirty.
class SlicedFilledImage : public Image {
public:
    float opFillAmount = 0;
    Color opColor = Color::white;

    /// The filled nine-grid for `fillAmount` of the rectangle, in `color`.
    void CreateNineMesh(float fillAmount, DrawMesh& toFill, Color color);

protected:
    void OnPopulateMesh(DrawMesh& toFill) override;

    /// Below this a fill is not drawn.
    static constexpr float leastFill = 0.001f;

    RINGPATH_FIELDS(SlicedFilledImage, Image, opFillAmount, opColor)
};

} // namespace ringpath::game
