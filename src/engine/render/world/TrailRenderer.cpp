/*
 * Notes the node's place after each late update and draws the places as a ribbon in the world. The
 * places and their times are two lists in step, newest first, so a change to one must be made to
 * the other.
 */
#include "engine/render/world/TrailRenderer.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace ringpath::engine {

RINGPATH_REGISTER(TrailRenderer)

void TrailRenderer::Clear()
{
    points.clear();
    passedAt.clear();
}

void TrailRenderer::OnLateUpdate()
{
    if (const Vector3 here = GetNode()->Position(); points.empty() || points.front() != here) {
        points.insert(points.begin(), here);
        passedAt.insert(passedAt.begin(), Time::PreciseNow());
    }
    // The last point stays however old it is, as the start of the next stretch.
    while (points.size() > 1 && Time::PreciseNow() >= Time::DueAfter(passedAt.back(), time)) {
        points.pop_back();
        passedAt.pop_back();
    }
    // A node at rest is still passing its place.
    if (points.size() == 1)
        passedAt.front() = Time::PreciseNow();
}

void TrailRenderer::OnDisable()
{
    RibbonRenderer::OnDisable();
    Clear();
}

void TrailRenderer::Draw(DrawList& list, const WorldView& view) const
{
    DrawRibbon(list, view, points, view.unturned);
}

} // namespace ringpath::engine
