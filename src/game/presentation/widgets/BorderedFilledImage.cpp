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
    if (!GetSprite() || GetType() != ImageType::Filled || GetFillMethod() == FillMethod::Radial) {
        Image::OnPopulateMesh(toFill);
        return;
    }
    toFill.Clear();
    if (FillAmount() < leastFill)
        return;
    const Sprite& sprite = *GetSprite();
    const Rect rect = LocalRect();
    const float perUnit = PixelsPerUnit();
    const Vector4 border = NineGrid::GetAdjustedBorders(sprite.Border() / perUnit, rect, rect);
    const Vector4 padding = sprite.Padding() / perUnit;
    const int filled = GetFillMethod() == FillMethod::Horizontal ? 0 : 1;
    NineGrid grid(sprite);
    for (int axis = 0; axis < 2; ++axis) {
        const float low = border[axis];
        const float high = border[axis + 2];
        const float share = axis == filled ? FillAmount() : 1;
        const float centerEnd = low + (rect.Size()[axis] - high - low) * share;
        (axis == 0 ? grid.x : grid.y) = {padding[axis], low, centerEnd, centerEnd + high};
    }
    grid.Emit(toFill, rect.Min(), FillsCenter(), GetColor());
}

} // namespace ringpath::game
