/*
 * Slices an image into a three by three grid and adds its cells to a mesh. The constructor takes
 * the rectangle, borders, padding and texture lines from the image; a caller then sets x and y,
 * may move u and v, and calls Emit.
 */
#include "game/presentation/widgets/NineGrid.h"

#include "engine/render/DrawMesh.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ringpath::game {

// The sprite is used unchecked, so FillsStraight should have returned true first. Passing rect
// twice makes the scale 1, which leaves just the shrinking of borders that do not fit.
NineGrid::NineGrid(const Image& image)
    : rect(image.GetRectTransform()->LocalRect()),
      border(GetAdjustedBorders(image.GetSprite()->Border() / image.PixelsPerUnit(), rect, rect)),
      padding(image.GetSprite()->Padding() / image.PixelsPerUnit()),
      filledAxis(image.GetFillMethod() == FillMethod::Horizontal ? 0 : 1)
{
    const Sprite& sprite = *image.GetSprite();
    const Vector4 outer = sprite.OuterUV();
    const Vector4 inner = sprite.InnerUV();
    u = {outer.x, inner.x, inner.z, outer.z};
    v = {outer.y, inner.y, inner.w, outer.w};
}

bool NineGrid::FillsStraight(const Image& image)
{
    return image.GetSprite() && image.GetType() == ImageType::Filled && image.GetFillMethod() != FillMethod::Radial;
}

Vector4 NineGrid::GetAdjustedBorders(Vector4 border, const Rect& adjustedRect, const Rect& plainRect)
{
    for (int axis = 0; axis < 2; ++axis) {
        const float adjusted = adjustedRect.Size()[axis];
        const float plain = plainRect.Size()[axis];
        float& low = border[axis];
        float& high = border[axis + 2];
        // A plain size of 0 would divide by zero, so the border then stays unscaled.
        if (plain != 0) {
            low *= adjusted / plain;
            high *= adjusted / plain;
        }
        // Borders of 30 and 10 on a length of 20 become 15 and 5: they meet without overlapping
        // and keep their ratio.
        if (const float sum = low + high; sum != 0 && adjusted < sum) {
            low *= adjusted / sum;
            high *= adjusted / sum;
        }
    }
    return border;
}

void NineGrid::AddQuad(DrawMesh& mesh, Vector2 posMin, Vector2 posMax, Color color, Vector2 uvMin, Vector2 uvMax)
{
    mesh.AddQuad(Rect::FromCorners(posMin, posMax), color, Rect::FromCorners(uvMin, uvMax));
}

void NineGrid::Emit(DrawMesh& mesh, Vector2 origin, bool center, Color color) const
{
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) {
            if (!center && column == 1 && row == 1)
                continue;
            AddQuad(mesh, origin + Vector2(x[column], y[row]), origin + Vector2(x[column + 1], y[row + 1]), color,
                    {u[column], v[row]}, {u[column + 1], v[row + 1]});
        }
}

} // namespace ringpath::game
