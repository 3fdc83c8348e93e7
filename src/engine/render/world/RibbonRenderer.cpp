/*
 * Builds a band of triangles on the screen, with a row of four vertices for each point, joined to
 * the row before. Derived renderers give the points and the matrix that takes them to the screen.
 * Width, colour and texture go by a point's index and not by distance, so unevenly spaced points
 * stretch them unevenly. Fewer than two points draw nothing.
 */
#include "engine/render/world/RibbonRenderer.h"

#include "engine/core/Math.h"

namespace ringpath::engine {

RINGPATH_REGISTER(RibbonRenderer)

void RibbonRenderer::DrawRibbon(DrawList& list, const WorldView& view, std::span<const Vector3> points,
                                const Matrix& toScreen) const
{
    const int last = static_cast<int>(points.size()) - 1;
    if (last < 1)
        return;
    // The clamp lets the first and the last point ask for a neighbour beyond the end and get
    // themselves.
    const auto at = [&](int index) { return Vector2(TransformPoint(toScreen, points[Clamp(index, 0, last)])); };

    // Four vertices across each point: the outer two are clear and a pixel further out, which smooths the edges.
    constexpr int across = 4;
    onScreen.Clear();
    for (int i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        const Vector2 heading = Normalized(Normalized(at(i + 1) - at(i)) + Normalized(at(i) - at(i - 1)));
        const Vector2 left{-heading.y, heading.x};
        const float width = Lerp(startWidth, endWidth, along) * view.pixelsPerUnit;
        // A width of 5 pixels gives a core of 2 to each side and a clear edge at 3. Below one
        // pixel the core is gone and the colour fades instead, so half a pixel is drawn at half
        // the alpha.
        const float core = std::max(0.0f, width - 1) / 2;
        Color shade = Lerp(startColor, endColor, along);
        shade.a *= Clamp01(width);

        onScreen.AddVertex(at(i) - left * (core + 1), shade.WithAlpha(0), {along, 0});
        onScreen.AddVertex(at(i) - left * core, shade, {along, 0});
        onScreen.AddVertex(at(i) + left * core, shade, {along, 1});
        onScreen.AddVertex(at(i) + left * (core + 1), shade.WithAlpha(0), {along, 1});
        // Three quads fill the gap to the row before, which the first point does not have.
        for (int corner = i * across; i > 0 && corner < (i + 1) * across - 1; ++corner) {
            onScreen.AddTriangle(corner - across, corner - across + 1, corner + 1);
            onScreen.AddTriangle(corner + 1, corner, corner - across);
        }
    }
    DrawTextured(list, onScreen, view);
}

} // namespace ringpath::engine
