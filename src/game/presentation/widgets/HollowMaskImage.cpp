/*
 * Draws a rectangle with a hole in it and an optional border that fades inwards, and reports
 * clicks. The hole is a centre and a size in the image's own coordinates, set directly or copied
 * from a followed rectangle, which is compared on each late update so that the mesh is rebuilt
 * only after a real change.
 */
#include "game/presentation/widgets/HollowMaskImage.h"

#include "engine/render/DrawMesh.h"
#include "engine/ui/RectTransform.h"

namespace ringpath::game {
namespace {

/// Squared changes below this leave the hole where it is.
constexpr float leastChange = 1e-10f;

bool Differs(Vector2 a, Vector2 b)
{
    const Vector2 change = a - b;
    return glm::dot(change, change) >= leastChange;
}

} // namespace

RINGPATH_REGISTER(HollowMaskImage)

void HollowMaskImage::SetHollow(Vector2 center, Vector2 size)
{
    _hollowCenter = center;
    _hollowSize = size;
    MarkMeshDirty();
}

void HollowMaskImage::SetHollowRect(Ref<RectTransform> rect)
{
    hollowRect = rect;
    UpdateFromRect();
}

void HollowMaskImage::UpdateFromRect()
{
    if (hollowRect)
        SetHollow(hollowRect->AnchoredPosition(), hollowRect->SizeDelta());
}

void HollowMaskImage::OnLateUpdate()
{
    // While a rectangle is followed it has the last word: a hole set directly is replaced here if
    // it differs.
    if (hollowRect &&
        (Differs(hollowRect->AnchoredPosition(), _hollowCenter) || Differs(hollowRect->SizeDelta(), _hollowSize)))
        UpdateFromRect();
}

void HollowMaskImage::OnPopulateMesh(DrawMesh& toFill)
{
    toFill.Clear();
    const Rect rect = LocalRect();
    const Vector2 low = _hollowCenter - _hollowSize / 2.0f;
    const Vector2 high = _hollowCenter + _hollowSize / 2.0f;
    // The hole is cut off at the image's edges: in an image from -100 to 100, a hole from 50 to
    // 110 gives the columns -100, 50, 100 and 100, and the right-hand cells have no width.
    const std::array<float, 4> columns = {rect.x, std::max(rect.x, low.x), std::min(high.x, rect.Max().x),
                                          rect.Max().x};
    // From the top.
    const std::array<float, 4> rows = {rect.Max().y, std::min(high.y, rect.Max().y), std::max(rect.y, low.y), rect.y};
    const Color color = GetColor();
    for (const float y : rows)
        for (const float x : columns)
            toFill.AddVertex({x, y}, color);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Leaving out the middle of the nine cells makes the hole.
            if (row == 1 && column == 1)
                continue;
            // Vertices lie row by row, four to a row, so a + 1 is the next column and a + 4 the
            // same column one row down.
            const int a = 4 * row + column;
            toFill.AddTriangle(a, a + 1, a + 5);
            toFill.AddTriangle(a, a + 5, a + 4);
        }

    if (_hollowSize.x <= 0 || _hollowSize.y <= 0 || borderWidth <= 0)
        return;
    // The border's indices start after the 16 vertices of the mask: 0 to 3 are the hole's corners,
    // 4 to 7 the same corners moved inwards by the border width.
    const int n = toFill.VertexCount();
    const float w = borderWidth;
    const float x1 = columns[1], x2 = columns[2], y1 = rows[1], y2 = rows[2];
    for (const Vector2& corner : {Vector2(x1, y1), {x2, y1}, {x2, y2}, {x1, y2}})
        toFill.AddVertex(corner, borderColor);
    // Zero alpha on the inner corners makes the colour fade towards the middle of the hole.
    for (const Vector2& corner : {Vector2(x1 + w, y1 - w), {x2 - w, y1 - w}, {x2 - w, y2 + w}, {x1 + w, y2 + w}})
        toFill.AddVertex(corner, borderColor.WithAlpha(0));
    for (const auto& [a, b, c] :
         {std::array{0, 1, 5}, {0, 5, 4}, {1, 2, 6}, {1, 6, 5}, {3, 7, 6}, {3, 6, 2}, {0, 4, 7}, {0, 7, 3}})
        toFill.AddTriangle(n + a, n + b, n + c);
}

void HollowMaskImage::OnPointerClick(const PointerEvent& event)
{
    // This handler replaces the hole test, so when it is set the hole's own click is not reported.
    if (OnAnywhereClicked) {
        OnAnywhereClicked();
        return;
    }
    const Vector2 point = GetRectTransform()->ScreenToLocal(event.position);
    const Vector2 half = _hollowSize / 2.0f;
    // A hole of 40 by 20 takes points up to 20 across and 10 up or down from its centre, edges
    // included.
    if (glm::all(glm::lessThanEqual(glm::abs(point - _hollowCenter), half)))
        OnHollowClicked();
}

} // namespace ringpath::game
