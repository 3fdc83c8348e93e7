#include "game/presentation/widgets/AntiSlicedImage.h"

#include "engine/render/DrawMesh.h"
#include "engine/render/Sprite.h"
#include "game/presentation/widgets/NineGrid.h"

namespace ringpath::game {

RINGPATH_REGISTER(AntiSlicedImage)

void AntiSlicedImage::OnPopulateMesh(DrawMesh& toFill)
{
    if (!GetSprite() || GetType() != ImageType::Sliced) {
        // Anything but a sliced sprite is an ordinary image, not the filled nine-grid of the parent.
        Image::OnPopulateMesh(toFill); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    const Sprite& sprite = *GetSprite();
    NineGrid grid(*this);
    for (int axis = 0; axis < 2; ++axis) {
        std::array<float, 4>& lines = axis == 0 ? grid.x : grid.y;
        const float size = grid.rect.Size()[axis];
        // In sprite pixels: the centre keeps the sprite's own size less its low border.
        const float centerStart = size * 0.5f - (sprite.Size()[axis] - sprite.Border()[axis]) * 0.5f;
        lines = {grid.padding[axis], centerStart, size - centerStart, size - grid.padding[axis + 2]};
    }
    toFill.Clear();
    grid.Emit(toFill, grid.rect.Min(), FillsCenter(), GetColor());
}

} // namespace ringpath::game
