/*
 * Finds the graphics under a point by walking the layers, children and components in the reverse
 * of their drawing order. The callback steers the walk: Topmost returns false at the first hit,
 * which ends it through every level, and All returns true to collect the rest.
 */
#include "engine/ui/HitTest.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Group.h"
#include "engine/ui/layout/Layouts.h"

#include <ranges>

namespace ringpath::engine {
namespace {

bool Catches(const Graphic& graphic, Vector2 point)
{
    // Set only at the end of the guarded test, so a graphic whose test does not finish counts as
    // not hit.
    bool isHit = false;
    if (graphic.IsActive() && graphic.IsPointerTarget())
        Guarded(&graphic,
                [&] { isHit = graphic.GetRectTransform()->ContainsScreenPoint(point) && graphic.IsHit(point); });
    return isHit;
}

/// Walks against the order of drawing until `onHit` returns false.
template <class OnHit>
bool VisitHits(const Node& node, Vector2 point, OnHit& onHit)
{
    // True means carry on: this whole subtree is passed over, and the search goes on behind it.
    if (const Group* group = EnabledOn<Group>(node); group && !group->BlocksPointer())
        return true;

    // Children are drawn over their parent, so they are tried first. The clip holds back only
    // them, and the node's own graphics can still be hit outside it.
    if (const ClipRect* clip = EnabledOn<ClipRect>(node); !clip || clip->ScreenRect().Contains(point))
        for (const auto& child : node.ChildSpan() | std::views::reverse)
            if (IsPartOfLayer(*child) && !VisitHits(*child, point, onHit))
                return false;

    for (const auto& component : node.ComponentSpan() | std::views::reverse) {
        auto* graphic = component->Is<Graphic>() ? static_cast<Graphic*>(component.get()) : nullptr;
        if (graphic && Catches(*graphic, point) && !onHit(*graphic))
            return false;
    }
    return true;
}

template <class OnHit>
void VisitAllHits(Vector2 point, OnHit onHit)
{
    if (!Screen::Area().Contains(point))
        return;
    // Brings the rectangles up to date before they are tested, as Canvases does before drawing.
    Layouts::RebuildAll();
    // VisitHits starts at the canvas's node and never sees the groups above it, so those are
    // checked here.
    for (const Canvas* canvas : Canvases::Get().Layers() | std::views::reverse)
        if (Group::BlocksPointerAt(*canvas->GetNode()) && !VisitHits(*canvas->GetNode(), point, onHit))
            return;
}

} // namespace

Ref<Graphic> HitTest::Topmost(Vector2 screenPoint)
{
    Ref<Graphic> topmost;
    VisitAllHits(screenPoint, [&](Graphic& graphic) {
        topmost = &graphic;
        return false;
    });
    return topmost;
}

std::vector<Ref<Graphic>> HitTest::All(Vector2 screenPoint)
{
    std::vector<Ref<Graphic>> all;
    VisitAllHits(screenPoint, [&](Graphic& graphic) {
        all.emplace_back(&graphic);
        return true;
    });
    return all;
}

} // namespace ringpath::engine
