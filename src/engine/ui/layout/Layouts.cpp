/*
 * Measures rectangles on demand, caches the results, and arranges stale ones from a shared queue
 * in the frame's layout phase. A change clears the cached extents and climbs through the parent
 * layouts that may depend on them. Arranging then goes downwards: a layout places its children,
 * and stale children are arranged in the same call. Size fitters act first, so that a layout
 * divides the final size of its rectangle.
 */
#include "engine/ui/layout/Layouts.h"

#include "engine/scene/FrameLoop.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/SizeFitter.h"

namespace ringpath::engine {
namespace {

Extent MeasureContent(const Node& node, Axis axis, float width)
{
    // An enabled layout takes precedence over a label on the same node.
    if (const Layout* layout = EnabledOn<Layout>(node))
        return layout->Measure(axis, width);
    if (const Label* label = EnabledOn<Label>(node))
        return label->Measure(axis, width);
    return {};
}

bool IsPlacedByParent(const Node& node)
{
    return node.ParentPointer() && EnabledOn<Layout>(*node.ParentPointer()) && Layout::TakesPlace(node);
}

} // namespace

Layouts::Layouts()
{
    FrameLoop::On(Phase::Layout).Add(Action::Unowned(&Layouts::RebuildAll));
}

void Layouts::Rebuild(Ref<Node> node)
{
    node->VisitTree(Search::ActiveOnly, [](const Node& each) {
        if (RectTransform* rect = RectTransform::Of(each)) {
            Fit(*rect);
            Arrange(*rect);
        }
        return true;
    });
}

void Layouts::RebuildAll()
{
    Canvases::Get().FitScreen();
    // By index, since resizing one rectangle queues those that are anchored in it.
    auto& queue = Store::Get<Layouts>().queue;
    // Entries added during the loop are handled in this same pass, as the size is read anew each
    // time.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        RectTransform* rect = queue[i].Get();
        if (!rect)
            continue;
        // A parent handled earlier may have arranged this one already, which cleared the flag.
        if (rect->layout.isStale && rect->GetNode()->IsActive()) {
            Fit(*rect);
            Arrange(*rect);
        }
        // Cleared after the work, so that marking the rectangle during its own turn adds no second
        // entry.
        rect->layout.isQueued = false;
    }
    queue.clear();
}

void Layouts::MarkChanged(RectTransform& rect)
{
    RectTransform::LayoutCache& cache = rect.layout;
    // Read before the cache is cleared, because it decides how far the change climbs.
    const bool wasMeasured = cache.isMeasured[AxisX] || cache.isMeasured[AxisY];
    cache.isMeasured[AxisX] = cache.isMeasured[AxisY] = false;
    MarkStale(rect);

    const Node* parent = rect.GetNode()->ParentPointer();
    const Layout* layout = parent ? EnabledOn<Layout>(*parent) : nullptr;
    if (RectTransform* outer = layout ? RectTransform::Of(*parent) : nullptr) {
        // Whoever has not measured this one asks for the same as before.
        if (wasMeasured)
            MarkChanged(*outer);
        else
            MarkStale(*outer);
    }
}

void Layouts::MarkStale(RectTransform& rect)
{
    rect.layout.isStale = true;
    // An inactive rectangle is flagged stale but not queued. The exchange keeps an active one from
    // being queued twice.
    if (rect.GetNode()->IsActive() && !std::exchange(rect.layout.isQueued, true))
        Store::Get<Layouts>().queue.emplace_back(&rect);
}

void Layouts::MeasureAnew(RectTransform& rect, Axis axis, float width)
{
    const Node& node = *rect.GetNode();
    const SizeFitter* fitter = EnabledOn<SizeFitter>(node);
    const bool isFitted = fitter && fitter->Fits(axis);
    // A fitted axis passes over the stated size, so its content decides.
    const float stated = isFitted ? 0 : rect.placement.statedSize[axis];

    Extent extent = stated > 0 ? Extent{stated, stated} : MeasureContent(node, axis, width);
    extent.isStated = stated > 0 || isFitted;
    // The element comes last, so its values win over both the stated size and the content.
    if (const LayoutElement* element = EnabledOn<LayoutElement>(node))
        element->Override(extent, axis);

    rect.layout.extents[axis] = extent;
    rect.layout.isMeasured[axis] = true;
    if (axis == AxisY)
        rect.layout.atWidth = width;
}

void Layouts::Place(RectTransform& child, const Rect& place, const Rect& area)
{
    child.Occupy(place, area);
    // Arranging at once settles nested layouts from the outside in. A child that is not stale
    // keeps its arrangement.
    if (child.layout.isStale)
        Arrange(child);
}

void Layouts::Fit(RectTransform& rect)
{
    const SizeFitter* fitter = EnabledOn<SizeFitter>(*rect.GetNode());
    // The parent's layout decides the size of a child it places, so the fitter stands back here.
    if (!fitter || IsPlacedByParent(*rect.GetNode()))
        return;
    const Vector2 span = rect.AnchorSpan(rect.ParentArea());
    for (const Axis axis : {AxisX, AxisY}) {
        if (fitter->Fits(axis)) {
            // The size delta is counted from the anchor span: preferring 120 across a span of 200
            // stores -80. Width goes first and is refitted, so that the height is measured at the
            // new width.
            rect.placement.sizeDelta[axis] = Measure(rect, axis, rect.Width()).preferred - span[axis];
            rect.Refit();
        }
    }
}

void Layouts::Arrange(RectTransform& rect)
{
    // Cleared before the children are placed, so that a mark made meanwhile is not lost.
    rect.layout.isStale = false;
    if (const Layout* layout = EnabledOn<Layout>(*rect.GetNode()))
        layout->Arrange(rect.LocalRect());
}

} // namespace ringpath::engine
