/*
 * Keeps a shared list of coloured segments in the world, each with an end time, and turns them
 * into thin quads on the screen. The static calls reach the one instance in the store, while
 * drawing works on the instance itself and leaves the list as it is. Lines go away in the pruning
 * that the constructor ties to the beginning of the frame.
 */
#include "engine/render/world/DebugLines.h"

#include "engine/core/Store.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawMesh.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/WorldView.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <glm/geometric.hpp>

namespace ringpath::engine {

DebugLines::DebugLines()
{
    FrameLoop::On(Phase::Begin).Add(this, &DebugLines::Prune);
}

void DebugLines::Add(Vector3 from, Vector3 to, Color color, float duration)
{
    Store::Get<DebugLines>().lines.push_back(
        {from, to, color, Time::PreciseNow() + static_cast<double>(std::max(duration, 0.0f))});
}

std::span<const DebugLines::Line> DebugLines::Lines()
{
    // Without an instance the span is empty. Otherwise it points into the list itself, so it holds
    // only until a line is added or pruned.
    const DebugLines* debugLines = Store::Find<DebugLines>();
    return debugLines ? std::span<const Line>(debugLines->lines) : std::span<const Line>();
}

void DebugLines::Prune()
{
    // The clocks have moved on already, so a line that was to last no time is now past its end.
    const double now = Time::PreciseNow();
    std::erase_if(lines, [now](const Line& line) { return line.until < now; });
}

void DebugLines::Draw(DrawList& list, const Camera& camera) const
{
    if (lines.empty())
        return;
    const WorldView view = WorldView::Of(camera);
    DrawMesh mesh;
    for (const Line& line : lines) {
        const Vector2 from = view.ToScreen(line.from);
        const Vector2 to = view.ToScreen(line.to);
        const Vector2 along = to - from;
        const float length = glm::length(along);
        // A line seen end on has no length on the screen, and dividing by it would give no usable
        // side. Written this way round, the test also skips a length that is NaN.
        if (!(length > 0))
            continue;
        const Vector2 side = Vector2(-along.y, along.x) / length * (pixelWidth / 2);
        const int first = mesh.VertexCount();
        for (const Vector2& corner : {from - side, from + side, to + side, to - side})
            mesh.AddVertex(corner, line.color);
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first, first + 2, first + 3);
    }
    list.Add(mesh, Affine{});
}

} // namespace ringpath::engine
