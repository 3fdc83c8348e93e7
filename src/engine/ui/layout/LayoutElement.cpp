/*
 * Replaces parts of a measured extent with stated values, and passes changes on to the parent's
 * rectangle as well as its own.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/layout/Layouts.h"

namespace ringpath::engine {

RINGPATH_REGISTER(LayoutElement)

void LayoutElement::MarkSelfAndParent() const
{
    MarkLayoutChanged();
    // The parent has never measured what it ignores.
    if (const Node* parent = GetNode()->ParentPointer())
        if (RectTransform* rect = RectTransform::Of(*parent))
            Layouts::MarkChanged(*rect);
}

void LayoutElement::Override(Extent& extent, Axis axis) const
{
    // This replaces the whole extent, so it must come before the minimum and the flexible share.
    if (preferred[axis] >= 0)
        extent = {.min = preferred[axis], .preferred = preferred[axis], .isStated = true};
    if (min[axis] >= 0)
        extent.min = min[axis];
    // A larger minimum lifts the preferred length: 80 over 50 gives 80 for both.
    extent.preferred = std::max(extent.preferred, extent.min);
    extent.flexible = std::max(flexible[axis], 0.0f);
}

} // namespace ringpath::engine
