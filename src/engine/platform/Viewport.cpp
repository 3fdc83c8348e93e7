/*
 * Converts between window points, with y down from the top left, and screen pixels, with y up from
 * the bottom left corner of the game's area. The constructor fixes that area, and both conversions
 * rest on it.
 */
#include "engine/platform/Viewport.h"

#include "engine/render/Screen.h"

namespace ringpath::engine {
namespace {

/// Leaves room for the title bar.
constexpr float shareOfDesktop = 0.9f;

Vector2Int LargestPortraitIn(Vector2 room)
{
    // The smaller scale fits both ways: a layout of 100 by 200 in a room of 300 by 400 has scales
    // 3 and 2, and gives 200 by 400.
    const Vector2 scales = room / Screen::layoutSize;
    return glm::max(Vector2Int(glm::round(Screen::layoutSize * std::min(scales.x, scales.y))), 1);
}

} // namespace

// Size is computed from pixels, and corner from both, so the members must stay declared in this
// order.
Viewport::Viewport(Vector2Int windowPoints, Vector2Int windowPixels)
    : points(glm::max(windowPoints, 1)),
      pixels(glm::max(windowPixels, 1)),
      size(LargestPortraitIn(pixels)),
      corner((Vector2Int(pixels) - size) / 2)
{}

Vector2Int Viewport::SizeThatFits(Vector2Int desktop)
{
    return LargestPortraitIn(Vector2(desktop) * shareOfDesktop);
}

Vector2 Viewport::ToScreen(Vector2 windowPoint) const
{
    const Vector2 pixel = windowPoint * pixels / points;
    return Vector2(pixel.x, pixels.y - pixel.y) - Vector2(corner);
}

Rect Viewport::ToWindow(const Rect& screenRect) const
{
    // The greatest y on the screen becomes the least in the window.
    const Vector2 topLeft = Vector2(screenRect.x, screenRect.Max().y) + Vector2(corner);
    const Vector2 least{topLeft.x, pixels.y - topLeft.y};
    return Rect::FromCorners(least * points / pixels, (least + screenRect.Size()) * points / pixels);
}

} // namespace ringpath::engine
