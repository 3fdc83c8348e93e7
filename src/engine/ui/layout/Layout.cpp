/*
 * Wraps the padding around what a subclass measures, and queues the rectangle to be arranged again
 * when it changes.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/layout/Layouts.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Layout)

Extent Layout::Measure(Axis axis, float width) const
{
    const Vector2 around = padding.Total();
    // Children see the width without padding: 200 with 10 at either side leaves 180.
    const Extent inner = MeasureChildren(axis, width - around.x);
    return {.min = inner.min + around[axis], .preferred = inner.preferred + around[axis]};
}

void Layout::OnRectChanged()
{
    if (RectTransform* rect = GetRectTransform().Get())
        Layouts::MarkStale(*rect);
}

} // namespace ringpath::engine
