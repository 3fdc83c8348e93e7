/*
 * Draws a straight fill as a nine-sliced grid whose lines are pulled back to the end of the fill,
 * and leaves other images to the base class. The mesh is cleared once, then each visible fill
 * appends a grid of its own.
 */
#include "game/presentation/widgets/SlicedFilledImage.h"

#include "engine/render/DrawMesh.h"
#include "engine/render/Sprite.h"
#include "game/presentation/widgets/NineGrid.h"

namespace ringpath::game {

RINGPATH_REGISTER(SlicedFilledImage)

void SlicedFilledImage::OnPopulateMesh(DrawMesh& toFill)
{
    if (!NineGrid::FillsStraight(*this)) {
        Image::OnPopulateMesh(toFill);
        return;
    }
    toFill.Clear();
    if (FillAmount() >= leastFill)
        CreateNineMesh(FillAmount(), toFill, GetColor());
    if (opFillAmount >= leastFill)
        CreateNineMesh(opFillAmount, toFill, opColor);
}

void SlicedFilledImage::CreateNineMesh(float fillAmount, DrawMesh& toFill, Color color)
{
    NineGrid grid(*this);
    const Rect& rect = grid.rect;
    for (int axis = 0; axis < 2; ++axis) {
        std::array<float, 4>& lines = axis == 0 ? grid.x : grid.y;
        std::array<float, 4>& uv = axis == 0 ? grid.u : grid.v;
        const float low = grid.border[axis];
        const float high = grid.border[axis + 2];
        const float size = rect.Size()[axis];
        // The high line of the centre cell when all is filled.
        const float centerEnd = low + (size - high - low);
        lines[0] = grid.padding[axis];
        // Across the fill the bar keeps its full thickness and its texture lines.
        if (axis != grid.filledAxis) {
            lines = {lines[0], low, centerEnd, centerEnd + high};
            continue;
        }
        // With a size of 100 and borders of 20, a fill of 0.5 puts the lines at 20, 50 and 50, so
        // the last cell has no width. A fill of 0.9 gives 20, 80 and 90: half of the end border
        // shows.
        const float reach = size * fillAmount;
        lines[1] = std::min(low, reach);
        lines[2] = std::min(reach, centerEnd);
        lines[3] = std::min(reach, lines[2] + high);
        // Taken before the texture lines move, as each is rebuilt from the one before it.
        const std::array<float, 3> delta = {uv[1] - uv[0], uv[2] - uv[1], uv[3] - uv[2]};
        // A cell of half a unit or less keeps its texture line, which also avoids dividing by
        // zero.
        if (low - lines[0] > 0.5f)
            uv[1] = uv[0] + delta[0] * (lines[1] - lines[0]) / (low - lines[0]);
        if (centerEnd - lines[1] > 0.5f)
            uv[2] = uv[1] + delta[1] * (lines[2] - lines[1]) / (centerEnd - lines[1]);
        if (high > 0.5f)
            uv[3] = uv[2] + delta[2] * (lines[3] - lines[2]) / high;
    }
    grid.Emit(toFill, rect.Min(), FillsCenter(), color);
}

} // namespace ringpath::game
