/*
 * Draws a straight-filled bar as a nine-grid whose centre is cut to the fill amount, and leaves
 * other kinds of image to the parent class.
 */
#include "game/presentation/widgets/BorderedFilledImage.h"

#include "engine/render/DrawMesh.h"
#include "engine/render/Sprite.h"
#include "game/presentation/widgets/NineGrid.h"

namespace ringpath::game {
namespace {

/// Below this nothing is drawn.
constexpr float leastFill = 0.001f;

} // namespace

RINGPATH_REGISTER(BorderedFilledImage)

void BorderedFilledImage::OnPopulateMesh(DrawMesh& toFill)
{
    if (!NineGrid::FillsStraight(*this)) {
        Image::OnPopulateMesh(toFill);
        return;
    }
    toFill.Clear();
    if (FillAmount() < leastFill)
        return;
    NineGrid grid(*this);
    for (int axis = 0; axis < 2; ++axis) {
        const float low = grid.border[axis];
        const float high = grid.border[axis + 2];
        const float share = axis == grid.filledAxis ? FillAmount() : 1;
        // Only the filled axis shrinks. With a width of 100, borders of 10 and a fill of 0.5, the
        // centre runs from 10 to 50 and the end cap from 50 to 60.
        const float centerEnd = low + (grid.rect.Size()[axis] - high - low) * share;
        (axis == 0 ? grid.x : grid.y) = {grid.padding[axis], low, centerEnd, centerEnd + high};
    }
    grid.Emit(toFill, grid.rect.Min(), FillsCenter(), GetColor());
}

} // namespace ringpath::game
